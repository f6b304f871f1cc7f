#pragma once

#include "toolbox/Allocator.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace kavritoolbox
{
/** An owned, 16-byte-aligned array from ktb_alloc. It converts to std::span, and an empty one has null data.

    Toolbox functions take their input as spans and deliver into a Vector, which they replace only when they succeed.
    The output may therefore be the vector that the input views.
*/
template <typename T>
class Vector
{
    static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= 16);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    Vector() = default;

    /** Zero-filled. Like the next two constructors, it throws std::bad_alloc when memory runs out. */
    explicit Vector(std::size_t count) { assignOrThrow(nullptr, count); }
    explicit Vector(std::span<const T> values) { assignOrThrow(values.data(), values.size()); }
    Vector(std::initializer_list<T> values) { assignOrThrow(values.begin(), values.size()); }

    /** Copies are made as by assign. */
    Vector(const Vector& other) noexcept { assign(other); }
    Vector(Vector&& other) noexcept { swap(other); }
    ~Vector() { ktb_free(elements); }

    Vector& operator=(Vector other) noexcept
    {
        swap(other);
        return *this;
    }

    /** Takes a copy of count values, or count zeros when source is null. False, and empty, when memory runs out. */
    bool assign(const T* source, std::size_t count) noexcept
    {
        Vector copy;
        if (count > 0 && count <= PTRDIFF_MAX / sizeof(T))
            copy.elements = static_cast<T*>(ktb_alloc(count * sizeof(T)));

        if (copy.elements != nullptr)
        {
            copy.length = count;
            if (source != nullptr)
                std::uninitialized_copy_n(source, count, copy.elements);
            else
                std::uninitialized_value_construct_n(copy.elements, count);
        }
        swap(copy);
        return length == count;
    }

    bool assign(std::span<const T> values) noexcept { return assign(values.data(), values.size()); }
    void clear() noexcept { *this = Vector(); }

    void swap(Vector& other) noexcept
    {
        std::swap(elements, other.elements);
        std::swap(length, other.length);
    }

    std::size_t size() const noexcept { return length; }
    bool empty() const noexcept { return length == 0; }

    T* data() noexcept { return elements; }
    T* begin() noexcept { return elements; }
    T* end() noexcept { return elements + length; }
    T& operator[](std::size_t index) noexcept { return elements[index]; }

    const T* data() const noexcept { return elements; }
    const T* begin() const noexcept { return elements; }
    const T* end() const noexcept { return elements + length; }
    const T& operator[](std::size_t index) const noexcept { return elements[index]; }

    friend bool operator==(const Vector& a, const Vector& b) { return std::ranges::equal(a, b); }

private:
    void assignOrThrow(const T* source, std::size_t count)
    {
        if (!assign(source, count))
            throw std::bad_alloc();
    }

    T* elements = nullptr;
    std::size_t length = 0;
};
} // namespace kavritoolbox
