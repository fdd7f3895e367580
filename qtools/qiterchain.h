// The live iterators of one thread, linked through the iterators
// themselves, newest first. A container looks here for the iterators
// standing on it instead of keeping a list of its own, so that walking a
// container writes nothing into it.
#ifndef QITERCHAIN_H
#define QITERCHAIN_H

template <class It>
void qIterChainAttach(It *it, It *&head)
{
  it->prevIt = 0;
  it->nextIt = head;
  if (head) head->prevIt = it;
  head = it;
}

template <class It>
void qIterChainDetach(It *it, It *&head)
{
  if (it->prevIt)
    it->prevIt->nextIt = it->nextIt;
  else
    head = it->nextIt;
  if (it->nextIt) it->nextIt->prevIt = it->prevIt;
}

#endif
