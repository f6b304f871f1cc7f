#pragma once

#include "toolbox/Vector.h"

#include <complex>
#include <optional>

namespace kavritoolbox
{
/** A zero-filled matrix, stored by columns as LAPACK wants it. */
class Matrix
{
public:
    Matrix(int rowCount, int columnCount) : rows(rowCount), columns(columnCount), values(std::size_t(rows) * columns) {}

    std::span<double> column(int index) { return std::span(values).subspan(std::size_t(index) * rows, rows); }

    const int rows, columns;
    Vector<double> values;
};

// These run on the calling thread alone, throw std::bad_alloc, and answer nothing when the solver fails.

Matrix multiply(const Matrix& a, const Matrix& b);
Matrix multiplyTransposed(const Matrix& toTranspose, const Matrix& b);

/** The eigenvalues of a symmetric matrix, whose columns become the eigenvectors. */
std::optional<Vector<double>> diagonalise(Matrix& symmetric);

/** Complex eigenvalues come in exact conjugate pairs, and real ones have no imaginary part at all. */
std::optional<Vector<std::complex<double>>> eigenvalues(Matrix square);

/** The weights with which the columns come closest to the wanted values. */
std::optional<Vector<double>> solveLeastSquares(Matrix basis, Vector<double> wanted);
} // namespace kavritoolbox
