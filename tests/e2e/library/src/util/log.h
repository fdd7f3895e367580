/** \file
 *  A tiny logger.
 *  \ingroup utilities
 */
#ifndef TIDE_UTIL_LOG_H
#define TIDE_UTIL_LOG_H

#include <string>
#include "util/macros.h"

namespace util
{

/** \brief Writes messages of a level at or above its threshold.
 *
 *  Messages go to standard error; see Logger::Level for the levels.
 *  \ingroup utilities
 *  \todo Let the user pick another stream.
 */
class Logger
{
  public:
    /** How serious a message is. */
    enum Level
    {
      Debug,   /**< details for developers */
      Info,    /**< progress */
      Warning, /**< something odd, the run goes on */
      Error    /**< the run fails */
    };

    /** A strongly typed option set. */
    enum class Option : int
    {
      Timestamps = 1, /**< prefix each line with the time */
      Colour = 2      /**< colour the level names */
    };

    /** Makes a logger.
     *  \param threshold the lowest level written
     */
    explicit Logger(Level threshold = Info);

    /** Writes \a text when \a level is at or above the threshold.
     *  \param level the message's level
     *  \param text the message
     *  \return whether it was written
     */
    bool write(Level level, const std::string &text);

    /** The shared logger of the process. */
    static Logger &global();

    /** Writes \a text at level Info, so that `log << "a" << "b"` works.
     *  \param text the message
     *  \return this logger
     *  \sa write()
     */
    Logger &operator<<(const std::string &text);

    /** Shorthand for write().
     *  \deprecated Use write(); this goes away in 2.0.
     *  \warning Ignores the threshold for Error & above.
     */
    bool operator()(Level level, const std::string &text);

  private:
    Level m_threshold;
    TideFlags m_flags = 0;
};

} // namespace util

#endif
