#pragma once

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace kavritoolbox
{
/** Rounds denormal results to zero on this thread while it lives. A decaying recursion is many times slower without. */
class FlushDenormals
{
public:
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;

#if defined(__SSE__)
    FlushDenormals()
    {
        _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    }
    ~FlushDenormals()
    {
        _MM_SET_FLUSH_ZERO_MODE(previousMode);
    }

private:
    const unsigned previousMode = _MM_GET_FLUSH_ZERO_MODE();
#else
    FlushDenormals() {}
#endif
};
} // namespace kavritoolbox
