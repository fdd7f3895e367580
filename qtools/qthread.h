// Threads: a subclass overrides run() with the work of the thread.
#ifndef QTHREAD_H
#define QTHREAD_H

#include "qglobal.h"

class QThreadPrivate;

class QThread
{
public:
  QThread();
  // Warns when the thread still runs; it is neither stopped nor waited for.
  virtual ~QThread();

  // A second start while the thread runs is ignored. The new thread
  // starts with SIGINT blocked, so interrupts reach the main thread.
  void start();
  // Blocks until the thread has finished; returns at once for a thread
  // that never started or has finished.
  void wait();
  // Requests cancellation; it takes effect at the next cancellation point.
  void terminate();

  bool isRunning() const;
  bool isFinished() const;

  void setStackSize(uint stackSize);
  uint stackSize() const;

  // The number of processors online; -1 when the platform cannot tell.
  static int idealThreadCount();

protected:
  virtual void started() {}
  virtual void finished() {}
  virtual void terminated() {}
  virtual void run() {}

private:
  QThread(const QThread &);
  QThread &operator=(const QThread &);
  QThreadPrivate *d;
  friend class QThreadPrivate;
};

#endif
