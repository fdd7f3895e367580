/** \file
 *  The logger.
 */
#include <cstdio>
#include "util/log.h"

namespace util
{

// Drops messages below the threshold and prints the others to standard error.
Logger::Logger(Level threshold) : m_threshold(threshold) {}

bool Logger::write(Level level, const std::string &text)
{
  if (level < m_threshold) return false;
  // Indexed by Level, so the order must match the enum.
  static const char *const names[] = {"debug", "info", "warning", "error"};
  std::fprintf(stderr, "%s: %s\n", names[level], text.c_str());
  return true;
}

Logger &Logger::global()
{
  // Built on the first call with the default threshold, Info.
  static Logger g_logger;
  return g_logger;
}

} // namespace util
