// The symbol block store: a temporary file that holds its header block for
// the length of the run.
#ifndef MODEL_STORE_H
#define MODEL_STORE_H

#include <stdio.h>

#include "base/portable.h"
#include "model/marshal.h"

class Store : public StorageIntf
{
public:
  enum State { Init = 0, Reading = 1, Writing = 2 };

  Store();
  Store(const Store &) = delete;
  Store &operator=(const Store &) = delete;
  ~Store() override;

  // Creates `name` (never through a link planted under it) and writes
  // the header block; 0 on success, -1 on failure.
  int open(const char *name);
  void close();

  // Plain transfers at the current position; no part of the system uses
  // them on this store.
  int read(char *buf, uint size) override;
  int write(const char *buf, uint size) override;

  State state() const { return m_state; }

  static const int BLOCK_SIZE = 512;

private:
  struct Node
  {
    portable_off_t pos;
    Node *next;
  };
  void freeBlocks();

  FILE *m_file;
  portable_off_t m_front;
  portable_off_t m_cur;
  Node *m_head; // released blocks
  State m_state;
  int m_reads;
  int m_writes;
};

#endif
