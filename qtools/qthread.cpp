/*
 * Runs a QThread's run() on a detached POSIX thread and keeps its state in fields guarded by one
 * mutex. start() marks the thread running and creates it; the new thread calls started() and
 * run(). A cleanup handler, reached on return and on cancellation alike, records the end and wakes
 * the waiters. As a detached thread cannot be joined, wait() blocks on a condition instead.
 */
#include "qthread.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "qmutex.h"
#include "qwaitcondition.h"

class QThreadPrivate
{
public:
  static void *start(void *arg);
  static void finish(void *arg);

  mutable QMutex mutex; // guards every field
  bool running = false;
  bool finished = false;
  bool terminated = false;
  uint stackSize = 0; // 0: the platform's default
  pthread_t thread_id = 0;
  QWaitCondition thread_done;
};

void *QThreadPrivate::start(void *arg)
{
  QThread *thr = static_cast<QThread *>(arg);
  // Cancellation stays off until the handler is pushed and started() has returned. A request made
  // meanwhile stays pending until pthread_testcancel(), which then skips run() but still runs
  // finish().
  pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, 0);
  pthread_cleanup_push(QThreadPrivate::finish, arg);
  thr->started();
  pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, 0);
  pthread_testcancel();
  thr->run();
  pthread_cleanup_pop(1);
  return 0;
}

// The hooks run with the mutex held and before the wakeup, so a blocked wait() cannot return until
// finished() has.
void QThreadPrivate::finish(void *arg)
{
  QThread *thr = static_cast<QThread *>(arg);
  QThreadPrivate *d = thr->d;
  QMutexLocker locker(&d->mutex);
  d->running = false;
  d->finished = true;
  if (d->terminated)
  {
    thr->terminated();
    d->terminated = false;
  }
  thr->finished();
  d->thread_id = 0;
  d->thread_done.wakeAll();
}

QThread::QThread() : d(new QThreadPrivate) {}

QThread::~QThread()
{
  {
    // The inner block releases the mutex before d, which contains it, is deleted.
    QMutexLocker locker(&d->mutex);
    if (d->running && !d->finished) qWarning("QThread: Destroyed while thread is still running");
  }
  delete d;
}

void QThread::start()
{
  // Held across pthread_create(), so a thread that ends at once blocks in finish() until thread_id
  // is written; otherwise a stale id could overwrite the zero set there.
  QMutexLocker locker(&d->mutex);
  if (d->running) return;

  // The new thread inherits the blocked SIGINT; the caller's mask comes back.
  sigset_t intOnly, oldMask;
  sigemptyset(&intOnly);
  sigaddset(&intOnly, SIGINT);
  pthread_sigmask(SIG_BLOCK, &intOnly, &oldMask);

  d->running = true;
  d->finished = false;

  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setinheritsched(&attr, PTHREAD_INHERIT_SCHED);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  if (d->stackSize > 0) pthread_attr_setstacksize(&attr, d->stackSize);
  int code = pthread_create(&d->thread_id, &attr, QThreadPrivate::start, this);
  pthread_attr_destroy(&attr);
  if (code != 0)
  {
    qWarning("QThread::start: Thread creation error: %d", code);
    d->running = false;
    d->finished = false;
    d->thread_id = 0;
  }
  pthread_sigmask(SIG_SETMASK, &oldMask, 0);
}

void QThread::wait()
{
  QMutexLocker locker(&d->mutex);
  if (!d->running || d->finished) return;
  while (d->running) d->thread_done.wait(&d->mutex);
}

void QThread::terminate()
{
  QMutexLocker locker(&d->mutex);
  // Zero means there is no thread to cancel: finish() and a failed start() both reset the id.
  if (!d->thread_id) return;
  int code = pthread_cancel(d->thread_id);
  if (code != 0)
    qWarning("QThread::terminate: Thread termination error: %d", code);
  else
    d->terminated = true;
}

bool QThread::isRunning() const
{
  QMutexLocker locker(&d->mutex);
  return d->running;
}

bool QThread::isFinished() const
{
  QMutexLocker locker(&d->mutex);
  return d->finished;
}

void QThread::setStackSize(uint stackSize)
{
  QMutexLocker locker(&d->mutex);
  // Only start() reads the size, so a change could not affect a thread already created.
  if (d->running)
  {
    qWarning("QThread: Cannot change stack size while thread is running!");
    return;
  }
  d->stackSize = stackSize;
}

uint QThread::stackSize() const
{
  QMutexLocker locker(&d->mutex);
  return d->stackSize;
}

int QThread::idealThreadCount() { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }
