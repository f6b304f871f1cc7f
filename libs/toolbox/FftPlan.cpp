#include "toolbox/FftPlan.h"

#include <fftw3.h>

#include <climits>
#include <mutex>

namespace kavritoolbox
{
namespace
{
void makePlannersThreadSafe()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       fftw_make_planner_thread_safe();
                       fftwf_make_planner_thread_safe();
                   });
}

fftwf_complex* native(std::span<std::complex<float>> values)
{
    return reinterpret_cast<fftwf_complex*>(values.data());
}

fftw_complex* native(std::span<std::complex<double>> values)
{
    return reinterpret_cast<fftw_complex*>(values.data());
}

/** The transform's size, once it is safe to plan it. */
int prepare(std::size_t signalSize, bool spectrumFits)
{
    if (signalSize == 0 || signalSize > INT_MAX || !spectrumFits)
        throw FftSetupError();

    makePlannersThreadSafe();
    return static_cast<int>(signalSize);
}
} // namespace

template <auto executePlan, auto destroyPlan, typename Plan>
FftPlan FftPlan::adopt(Plan plan)
{
    if (plan == nullptr)
        throw FftSetupError();

    const Operation run = [](void* owned) { executePlan(static_cast<Plan>(owned)); };
    const Operation destroy = [](void* owned) { destroyPlan(static_cast<Plan>(owned)); };
    return {plan, run, destroy};
}

FftPlan FftPlan::forward(std::span<float> signal, std::span<std::complex<float>> spectrum)
{
    const int size = prepare(signal.size(), spectrum.size() > signal.size() / 2);
    return adopt<fftwf_execute, fftwf_destroy_plan>(
        fftwf_plan_dft_r2c_1d(size, signal.data(), native(spectrum), FFTW_ESTIMATE));
}

FftPlan FftPlan::inverse(std::span<std::complex<float>> spectrum, std::span<float> signal)
{
    const int size = prepare(signal.size(), spectrum.size() > signal.size() / 2);
    return adopt<fftwf_execute, fftwf_destroy_plan>(
        fftwf_plan_dft_c2r_1d(size, native(spectrum), signal.data(), FFTW_ESTIMATE));
}

FftPlan FftPlan::forward(std::span<std::complex<double>> signal, std::span<std::complex<double>> spectrum)
{
    const int size = prepare(signal.size(), spectrum.size() == signal.size());
    return adopt<fftw_execute, fftw_destroy_plan>(
        fftw_plan_dft_1d(size, native(signal), native(spectrum), FFTW_FORWARD, FFTW_ESTIMATE));
}

FftPlan FftPlan::inverse(std::span<std::complex<double>> spectrum, std::span<std::complex<double>> signal)
{
    const int size = prepare(signal.size(), spectrum.size() == signal.size());
    return adopt<fftw_execute, fftw_destroy_plan>(
        fftw_plan_dft_1d(size, native(spectrum), native(signal), FFTW_BACKWARD, FFTW_ESTIMATE));
}
} // namespace kavritoolbox
