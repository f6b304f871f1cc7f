#pragma once

#include <complex>
#include <memory>
#include <span>
#include <stdexcept>

namespace kavritoolbox
{
class FftSetupError : public std::runtime_error
{
public:
    FftSetupError() : std::runtime_error("The FFT could not be planned") {}
};

/** An unnormalised FFTW transform between two arrays that must outlive it. Planning leaves their contents alone.
    Plans may be made, run and destroyed on several threads at once. The factories throw FftSetupError. */
class FftPlan
{
public:
    /** The spectrum has signal.size() / 2 + 1 bins. The inverse transform destroys it. */
    static FftPlan forward(std::span<float> signal, std::span<std::complex<float>> spectrum);
    static FftPlan inverse(std::span<std::complex<float>> spectrum, std::span<float> signal);

    /** Both arrays have the same size. */
    static FftPlan forward(std::span<std::complex<double>> signal, std::span<std::complex<double>> spectrum);
    static FftPlan inverse(std::span<std::complex<double>> spectrum, std::span<std::complex<double>> signal);

    void execute() const { run(plan.get()); }

private:
    using Operation = void (*)(void* plan);

    template <auto executePlan, auto destroyPlan, typename Plan>
    static FftPlan adopt(Plan plan);

    FftPlan(void* planToOwn, Operation runPlan, Operation destroyPlan) : plan(planToOwn, destroyPlan), run(runPlan) {}

    std::unique_ptr<void, Operation> plan;
    Operation run;
};
} // namespace kavritoolbox
