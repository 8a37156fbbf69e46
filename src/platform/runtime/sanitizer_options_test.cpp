// The address sanitizer's options this binary's tests need in the checked
// build, carried by the binary itself (the options the checked runs give in
// ASAN_OPTIONS still apply, and override these):
//   allocator_may_return_null=1  the sanitizer's allocator otherwise ends the
//       process when the system refuses it memory, where the C library's
//       malloc returns null, which the runtime turns into its memory error;
//       StoredTextsMemory.AnAllocationRefusedIsAnErrorNotACrash asks for
//       that error in every build.
//   max_uar_stack_size_log=16  after each exception the sanitizer sweeps the
//       whole of its stack of returned frames (kept to find a use after
//       return) at the next call; the main thread's is the largest it makes
//       (2^20, from an 8 MB stack: 2^16 is the least), and the library
//       sweep (LibrarySweep.BadArgumentsGiveOnlyRuntimeErrors) raises
//       hundreds of thousands of errors: 4 minutes of sweeping, 20 s with
//       the least. A frame past that stack's room takes the real stack, as
//       past the larger one's; every frame within it is checked as before.
#if defined(__SANITIZE_ADDRESS__)
#define RUNTIME_TESTS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNTIME_TESTS_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef RUNTIME_TESTS_ADDRESS_SANITIZER
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_uar_stack_size_log=16";
}
#endif
#undef RUNTIME_TESTS_ADDRESS_SANITIZER
