/*
 * Runs the mutex, wait condition and thread classes with real threads. FnThread wraps a lambda as
 * the thread body and counts the hook calls. The lambdas capture test locals by reference, so a
 * test joins its threads with wait() before those locals die. Where a thread must stand at a known
 * point, a locked mutex holds it or the test polls an atomic.
 */
#include "qthread.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "qmutex.h"
#include "qwaitcondition.h"
#include "qtools/warncapture.h"

namespace
{

// Runs a function object as the thread's work.
template <class F>
class FnThread : public QThread
{
public:
  explicit FnThread(F f) : m_f(f) {}
  std::atomic<int> startedCalls{0};
  std::atomic<int> finishedCalls{0};

protected:
  void started() override { startedCalls++; }
  void finished() override { finishedCalls++; }
  void run() override { m_f(); }

private:
  F m_f;
};

template <class F>
FnThread<F> *makeThread(F f)
{
  return new FnThread<F>(f);
}

// Gives other threads time to reach their wait; not needed for correctness.
void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

TEST(QMutex, CountsExactlyUnderContention)
{
  QMutex m;
  // A plain long, so the mutex alone keeps the increments whole. Unlocked, both threads could read
  // 5 and both store 6, and the total would miss 2000000.
  long counter = 0;
  auto work = [&] {
    for (int i = 0; i < 1000000; i++)
    {
      QMutexLocker lock(&m);
      counter++;
    }
  };
  FnThread<decltype(work)> a(work), b(work);
  a.start();
  b.start();
  a.wait();
  b.wait();
  EXPECT_EQ(counter, 2000000);
}

TEST(QMutex, TryLock)
{
  QMutex m;
  EXPECT_TRUE(m.tryLock());
  EXPECT_FALSE(m.tryLock());
  m.unlock();
  // The refused attempt left no second hold behind, so the one unlock was enough.
  EXPECT_TRUE(m.tryLock());
  m.unlock();
}

TEST(QWaitCondition, WakeAllBeforeWaitIsNotRemembered)
{
  QMutex m;
  QWaitCondition cond;
  std::atomic<bool> woken{false};
  cond.wakeAll();
  auto waiter = [&] {
    m.lock();
    // wait() gives up the mutex while it sleeps and holds it again on return, hence the lock
    // before and the unlock after.
    cond.wait(&m);
    woken = true;
    m.unlock();
  };
  FnThread<decltype(waiter)> t(waiter);
  t.start();
  settle();
  EXPECT_FALSE(woken);
  // Wake until it has woken: it may not have reached wait yet.
  while (!woken)
  {
    cond.wakeAll();
    settle();
  }
  t.wait();
  EXPECT_TRUE(woken);
}

TEST(QWaitCondition, WakeOneWakesExactlyOne)
{
  QMutex m;
  QWaitCondition cond;
  std::atomic<int> inside{0};
  std::atomic<int> woken{0};
  auto waiter = [&] {
    m.lock();
    // Counted with the mutex held, which is let go in wait(). Once the test sees 2 and then gets
    // the mutex itself, neither waiter can still be on its way in.
    inside++;
    cond.wait(&m);
    woken++;
    m.unlock();
  };
  FnThread<decltype(waiter)> a(waiter), b(waiter);
  a.start();
  b.start();
  while (inside < 2) settle();
  // Both are inside wait once they released the mutex.
  m.lock();
  m.unlock();
  cond.wakeOne();
  while (woken < 1) settle();
  settle(); // time for a wrongly woken second one
  EXPECT_EQ(woken, 1);
  cond.wakeOne();
  a.wait();
  b.wait();
  EXPECT_EQ(woken, 2);
}

TEST(QWaitCondition, NullMutexReturnsAtOnce)
{
  QWaitCondition cond;
  // Passes by returning; a wait that slept here would hang, as nobody wakes it.
  cond.wait(nullptr);
}

TEST(QThread, LifecycleAndHooks)
{
  std::atomic<int> runs{0};
  auto work = [&] { runs++; };
  FnThread<decltype(work)> t(work);
  t.wait(); // never started: returns at once
  // The two flags are not opposites: before the first start both are false.
  EXPECT_FALSE(t.isRunning());
  EXPECT_FALSE(t.isFinished());
  t.start();
  t.wait();
  EXPECT_FALSE(t.isRunning());
  EXPECT_TRUE(t.isFinished());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t.startedCalls, 1);
  EXPECT_EQ(t.finishedCalls, 1);
  t.wait(); // finished: returns at once
}

TEST(QThread, SecondStartWhileRunningIsIgnored)
{
  QMutex gate;
  std::atomic<int> runs{0};
  // Locked before start, so the body blocks and the thread is surely still running at the second
  // start.
  gate.lock();
  auto work = [&] {
    runs++;
    gate.lock();
    gate.unlock();
  };
  FnThread<decltype(work)> t(work);
  t.start();
  EXPECT_TRUE(t.isRunning());
  t.start();
  gate.unlock();
  t.wait();
  EXPECT_EQ(runs, 1);
}

TEST(QThread, StackSizeCannotChangeWhileRunning)
{
  QMutex gate;
  gate.lock();
  auto work = [&] {
    gate.lock();
    gate.unlock();
  };
  FnThread<decltype(work)> t(work);
  t.setStackSize(1 << 20);
  EXPECT_EQ(t.stackSize(), 1u << 20);
  t.start();
  {
    WarnCapture warnings;
    t.setStackSize(1 << 21);
    ASSERT_EQ(WarnCapture::messages().size(), 1u);
    EXPECT_EQ(WarnCapture::messages()[0], "QThread: Cannot change stack size while thread is running!");
  }
  // The refused 2097152 left the old 1048576 in place.
  EXPECT_EQ(t.stackSize(), 1u << 20);
  gate.unlock();
  t.wait();
}

TEST(QThread, NewThreadsBlockSigintButTheCallerKeepsItsMask)
{
  std::atomic<int> blocked{-1};
  auto work = [&] {
    sigset_t mask;
    // With a null new set the call changes nothing and just reads the mask.
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    blocked = sigismember(&mask, SIGINT);
  };
  FnThread<decltype(work)> t(work);
  t.start();
  t.wait();
  EXPECT_EQ(blocked, 1);
  sigset_t mine;
  pthread_sigmask(SIG_SETMASK, nullptr, &mine);
  EXPECT_EQ(sigismember(&mine, SIGINT), 0);
}

TEST(QThread, TerminateCancelsAtTheNextCancellationPoint)
{
  auto work = [] {
    // pause() is a cancellation point, so the cancel request takes effect there and wait() can
    // return.
    for (;;) pause();
  };
  FnThread<decltype(work)> t(work);
  t.start();
  settle();
  t.terminate();
  t.wait();
  EXPECT_TRUE(t.isFinished());
  // The finished hook runs for a cancelled thread too.
  EXPECT_EQ(t.finishedCalls, 1);
}

TEST(QThread, IdealThreadCountIsTheOnlineProcessors)
{
  EXPECT_EQ(QThread::idealThreadCount(), static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)));
  EXPECT_GE(QThread::idealThreadCount(), 1);
}

} // namespace
