/*
 * Wraps the dense matrix routines of BLAS and LAPACK for column-major matrices. Each operation
 * first limits OpenBLAS to one thread, then passes the matrix storage directly to the library.
 * Solver status goes through one check, which separates lack of memory from a failed solution.
 * Solvers overwrite their input, so arguments are taken by value unless the overwritten matrix is
 * itself a result.
 */
#include "toolbox/detail/LinearAlgebra.h"

#include <cblas.h>
#include <lapacke.h>

#include <mutex>

namespace kavritoolbox
{
namespace
{
/** The job pool already keeps every core busy; more threads inside each call only make them wait for each other. */
void keepBlasOnCallingThread()
{
    static std::once_flag once;
    // The setting belongs to the whole process, so once is enough, whichever thread comes first.
    std::call_once(once, openblas_set_num_threads, 1);
}

bool succeeded(lapack_int status)
{
    if (status == LAPACK_WORK_MEMORY_ERROR)
        throw std::bad_alloc();
    return status == 0;
}

Matrix product(const Matrix& a, CBLAS_TRANSPOSE transposeA, const Matrix& b)
{
    keepBlasOnCallingThread();
    Matrix result(transposeA == CblasTrans ? a.columns : a.rows, b.columns);
    // The inner dimension is taken from b and not checked: it must equal a.columns, or a.rows when
    // a is transposed.
    cblas_dgemm(CblasColMajor, transposeA, CblasNoTrans, result.rows, result.columns, b.rows, 1, a.values.data(),
                a.rows, b.values.data(), b.rows, 0, result.values.data(), result.rows);
    return result;
}
} // namespace

Matrix multiply(const Matrix& a, const Matrix& b)
{
    return product(a, CblasNoTrans, b);
}

Matrix multiplyTransposed(const Matrix& toTranspose, const Matrix& b)
{
    return product(toTranspose, CblasTrans, b);
}

std::optional<Vector<double>> diagonalise(Matrix& symmetric)
{
    keepBlasOnCallingThread();
    const int size = symmetric.rows;
    Vector<double> values(size);
    // Only the lower triangle is read. The eigenvalues rise, and column i becomes the unit
    // eigenvector of value i.
    if (!succeeded(LAPACKE_dsyevd(LAPACK_COL_MAJOR, 'V', 'L', size, symmetric.values.data(), size, values.data())))
        return std::nullopt;
    return values;
}

std::optional<Vector<std::complex<double>>> eigenvalues(Matrix square)
{
    keepBlasOnCallingThread();
    const int size = square.rows;
    Vector<double> real(size), imaginary(size);
    if (!succeeded(LAPACKE_dgeev(LAPACK_COL_MAJOR, 'N', 'N', size, square.values.data(), size, real.data(),
                                 imaginary.data(), nullptr, 1, nullptr, 1)))
        return std::nullopt;

    Vector<std::complex<double>> values(size);
    for (int i = 0; i < size; ++i)
        values[i] = {real[i], imaginary[i]};
    return values;
}

std::optional<Vector<double>> solveLeastSquares(Matrix basis, Vector<double> wanted)
{
    keepBlasOnCallingThread();
    // The basis needs full rank and at least as many rows as columns, and wanted one value per
    // row. The solution replaces the first basis.columns values of wanted.
    if (!succeeded(LAPACKE_dgels(LAPACK_COL_MAJOR, 'N', basis.rows, basis.columns, 1, basis.values.data(), basis.rows,
                                 wanted.data(), basis.rows)))
        return std::nullopt;
    return Vector<double>(std::span(wanted).first(basis.columns));
}
} // namespace kavritoolbox
