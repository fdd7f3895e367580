/*
 * Builds a condition variable on pthreads that counts its waiters and the wake-ups granted to
 * them. A waker raises the wake-up count and signals; a sleeping thread leaves its loop only when
 * it finds a count to take. Both counters are read and changed only under the internal mutex.
 */
#include "qwaitcondition.h"

#include <pthread.h>

#include "qmutex.h"

class QWaitConditionPrivate
{
public:
  pthread_mutex_t mutex;
  pthread_cond_t cond;
  int waiters = 0; // threads inside wait
  int wakeups = 0; // wake-ups not yet taken
};

QWaitCondition::QWaitCondition() : d(new QWaitConditionPrivate)
{
  qt_report_thread_error(pthread_mutex_init(&d->mutex, 0), "QWaitCondition", "mutex init");
  qt_report_thread_error(pthread_cond_init(&d->cond, 0), "QWaitCondition", "cv init");
}

QWaitCondition::~QWaitCondition()
{
  qt_report_thread_error(pthread_cond_destroy(&d->cond), "QWaitCondition", "cv destroy");
  qt_report_thread_error(pthread_mutex_destroy(&d->mutex), "QWaitCondition", "mutex destroy");
  delete d;
}

void QWaitCondition::wait(QMutex *mutex)
{
  if (!mutex) return;
  // Taken before the caller's mutex is released, so a wake-up sent in between has to wait until
  // this thread is counted and asleep.
  qt_report_thread_error(pthread_mutex_lock(&d->mutex), "QWaitCondition::wait()", "mutex lock");
  d->waiters++;
  mutex->unlock();
  int rc = 0;
  // Wake-ups that are not counted (spurious ones) are slept through.
  while (rc == 0 && d->wakeups == 0) rc = pthread_cond_wait(&d->cond, &d->mutex);
  d->waiters--;
  if (rc != 0)
    qt_report_thread_error(rc, "QWaitCondition::wait()", "cv wait");
  else
    d->wakeups--;
  // Released before the caller's mutex is taken again; otherwise a thread that holds that mutex
  // while calling wakeOne would deadlock with this one.
  qt_report_thread_error(pthread_mutex_unlock(&d->mutex), "QWaitCondition::wait()", "mutex unlock");
  mutex->lock();
}

void QWaitCondition::wakeOne()
{
  qt_report_thread_error(pthread_mutex_lock(&d->mutex), "QWaitCondition::wakeOne()", "mutex lock");
  // Capped at the number of waiters: with two waiting the count goes 0, 1, 2 and stays at 2, and
  // with none it stays 0.
  d->wakeups = d->wakeups + 1 < d->waiters ? d->wakeups + 1 : d->waiters;
  qt_report_thread_error(pthread_cond_signal(&d->cond), "QWaitCondition::wakeOne()", "cv signal");
  qt_report_thread_error(pthread_mutex_unlock(&d->mutex), "QWaitCondition::wakeOne()", "mutex unlock");
}

void QWaitCondition::wakeAll()
{
  qt_report_thread_error(pthread_mutex_lock(&d->mutex), "QWaitCondition::wakeAll()", "mutex lock");
  d->wakeups = d->waiters;
  qt_report_thread_error(pthread_cond_broadcast(&d->cond), "QWaitCondition::wakeAll()", "cv broadcast");
  qt_report_thread_error(pthread_mutex_unlock(&d->mutex), "QWaitCondition::wakeAll()", "mutex unlock");
}
