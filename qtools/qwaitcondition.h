// Lets threads sleep until another thread wakes them.
#ifndef QWAITCONDITION_H
#define QWAITCONDITION_H

#include "qglobal.h"

class QMutex;
class QWaitConditionPrivate;

class QWaitCondition
{
public:
  QWaitCondition();
  ~QWaitCondition();

  // Releases `mutex`, sleeps until woken and takes `mutex` again.
  void wait(QMutex *mutex);
  // A wake-up given while nobody waits is not remembered.
  void wakeOne();
  void wakeAll();

private:
  QWaitCondition(const QWaitCondition &);
  QWaitCondition &operator=(const QWaitCondition &);
  QWaitConditionPrivate *d;
};

#endif
