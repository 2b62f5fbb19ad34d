// GoogleTest's own hook for a port (gtest/internal/custom/gtest-port.h),
// put in place of Debian's empty one when scripts/windows_deps.sh builds
// GoogleTest for Windows.
//
// The compiler's win32 thread model (the one whose programs start on
// Windows XP) gives a C++ library without std::mutex and
// std::condition_variable, which GoogleTest's Notification is written
// with; everything else of GoogleTest's thread support uses Windows' own
// calls. Notification only lets GoogleTest's own thread tests start their
// threads together; our tests run on one thread.
#ifndef GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_
#define GOOGLETEST_INCLUDE_GTEST_INTERNAL_CUSTOM_GTEST_PORT_H_

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing {
namespace internal {

class Notification {
 public:
  Notification() : notified_(0) {}
  Notification(const Notification &) = delete;
  Notification &operator=(const Notification &) = delete;

  void Notify() { __atomic_store_n(&notified_, 1, __ATOMIC_RELEASE); }

  void WaitForNotification() {
    while (!__atomic_load_n(&notified_, __ATOMIC_ACQUIRE)) {
    }
  }

 private:
  int notified_;
};

}  // namespace internal
}  // namespace testing

#endif
