/*
 * Keeps an uncontended lock or unlock down to one atomic exchange on a counter, and falls back to
 * a pthread condition variable under contention. An unlock that finds threads parked leaves the
 * counter above zero and sets a flag, so ownership passes straight to one woken thread and
 * newcomers cannot slip in between.
 */
#include "qmutex.h"

#include <pthread.h>

class QMutexPrivate
{
public:
  QMutexPrivate();
  ~QMutexPrivate();

  QAtomicInt contenders; // 0 when free, else 1 plus the parked threads
  bool wakeup;           // guarded by `mutex`
  pthread_mutex_t mutex; // parks waiting threads only
  pthread_cond_t cond;
};

bool QAtomicInt::testAndSet(int expectedValue, int newValue)
{
  return m_value.compare_exchange_strong(expectedValue, newValue);
}

int QAtomicInt::fetchAndAdd(int valueToAdd) { return m_value.fetch_add(valueToAdd); }

void qt_report_thread_error(int code, const char *where, const char *what)
{
  if (code != 0) qWarning("%s: %s failure: %d", where, what, code);
}

QMutexPrivate::QMutexPrivate() : contenders(0), wakeup(false)
{
  qt_report_thread_error(pthread_mutex_init(&mutex, 0), "QMutex", "mutex init");
  qt_report_thread_error(pthread_cond_init(&cond, 0), "QMutex", "cv init");
}

QMutexPrivate::~QMutexPrivate()
{
  qt_report_thread_error(pthread_cond_destroy(&cond), "QMutex", "cv destroy");
  qt_report_thread_error(pthread_mutex_destroy(&mutex), "QMutex", "mutex destroy");
}

QMutex::QMutex() : d(new QMutexPrivate) {}

QMutex::~QMutex() { delete d; }

void QMutex::lock()
{
  if (d->contenders.testAndSet(0, 1)) return;
  if (d->contenders.fetchAndAdd(1) == 0) return; // the holder left in between
  // Park until an unlock hands the lock over.
  qt_report_thread_error(pthread_mutex_lock(&d->mutex), "QMutex::lock", "mutex lock");
  // The flag stays set until a waiter clears it, so a signal sent before this thread starts
  // waiting is not lost, and a spurious wakeup just waits again.
  while (!d->wakeup)
  {
    int rc = pthread_cond_wait(&d->cond, &d->mutex);
    if (rc != 0)
    {
      qt_report_thread_error(rc, "QMutex::lock()", "cv wait");
      break;
    }
  }
  d->wakeup = false;
  qt_report_thread_error(pthread_mutex_unlock(&d->mutex), "QMutex::lock", "mutex unlock");
  // Removes the count the previous holder left behind: holder plus one waiter is 2, and the 1 that
  // remains is this thread's own hold.
  d->contenders.fetchAndAdd(-1);
}

bool QMutex::tryLock() { return d->contenders.testAndSet(0, 1); }

void QMutex::unlock()
{
  if (d->contenders.testAndSet(1, 0)) return;
  // Somebody is parked: exactly one of them takes over.
  qt_report_thread_error(pthread_mutex_lock(&d->mutex), "QMutex::unlock", "mutex lock");
  d->wakeup = true;
  qt_report_thread_error(pthread_cond_signal(&d->cond), "QMutex::unlock", "cv signal");
  qt_report_thread_error(pthread_mutex_unlock(&d->mutex), "QMutex::unlock", "mutex unlock");
}
