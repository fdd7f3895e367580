// Mutual exclusion for the worker threads.
#ifndef QMUTEX_H
#define QMUTEX_H

#include <atomic>

#include "qglobal.h"

// An int whose two operations are indivisible.
class QAtomicInt
{
public:
  QAtomicInt(int value = 0) : m_value(value) {}
  // Stores newValue when the value equals expectedValue; true when it did.
  bool testAndSet(int expectedValue, int newValue);
  // Adds and returns the previous value.
  int fetchAndAdd(int valueToAdd);
  int value() const { return m_value.load(); }

private:
  std::atomic<int> m_value;
};

class QMutexPrivate;

// Internal: reports a failed POSIX call of the thread classes as
// "<where>: <what> failure: <code>" (nothing for code 0).
void qt_report_thread_error(int code, const char *where, const char *what);

// Not recursive: a thread that locks a mutex it holds waits for ever.
class QMutex
{
public:
  QMutex();
  ~QMutex();
  void lock();
  // True when the lock was taken without waiting.
  bool tryLock();
  void unlock();

private:
  QMutex(const QMutex &);
  QMutex &operator=(const QMutex &);
  QMutexPrivate *d;
};

class QMutexLocker
{
public:
  explicit QMutexLocker(QMutex *mutex) : m_mutex(mutex) { m_mutex->lock(); }
  ~QMutexLocker() { m_mutex->unlock(); }
  QMutex *mutex() const { return m_mutex; }

private:
  QMutexLocker(const QMutexLocker &);
  QMutexLocker &operator=(const QMutexLocker &);
  QMutex *m_mutex;
};

#endif
