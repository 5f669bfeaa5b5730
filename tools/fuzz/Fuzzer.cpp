// The fuzzer of one target, chosen when it is built.

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::FUZZ_TARGET({data, size});
    return 0;
}
