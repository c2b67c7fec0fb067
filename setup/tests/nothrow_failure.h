// Failure injection for the tests: the next allocation made with
// new (std::nothrow), the form that the installer uses for its dialogs and
// message boxes, returns null as it would with memory exhausted.
#ifndef SETUP_TESTS_NOTHROW_FAILURE_H
#define SETUP_TESTS_NOTHROW_FAILURE_H

// Only the next nothrow allocation fails; the ones after it succeed.
void FailNextNothrowNew();

#endif
