// Collects foundation warnings for the duration of a test.
#ifndef WARNCAPTURE_H
#define WARNCAPTURE_H

#include <string>
#include <vector>

#include "qglobal.h"

// Diverts messages to one static list, emptied at each construction, until destruction puts the
// previous handler back, so nested captures must end newest first.
class WarnCapture
{
public:
  WarnCapture()
  {
    m_prev = qInstallMsgHandler(&WarnCapture::handler);
    messages().clear();
  }
  ~WarnCapture() { qInstallMsgHandler(m_prev); }
  static std::vector<std::string> &messages()
  {
    static std::vector<std::string> s;
    return s;
  }

private:
  // Ignores the message type, so debug output is recorded like a warning.
  static void handler(QtMsgType, const char *msg) { messages().push_back(msg); }
  msg_handler m_prev;
};

#endif
