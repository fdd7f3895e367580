// Reporters: msg for progress, the located warnings shaped by WARN_FORMAT,
// and the unconditional warn_uncond and err.
#include "config/message.h"

#include <chrono>
#include <cstdarg>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/portable.h"
#include "config/config.h"
#include "base/debug.h"

namespace
{

const char *const k_warningPrefix = "Warning: ";
const char *const k_errorPrefix = "Error: ";

QCString g_warnFormat;
FILE *g_warnFile = stderr;
WarnFileVersionHook g_versionHook = nullptr;
RunningTimeHook g_runningTimeHook = nullptr;
MessageCaptureHook g_captureHook = nullptr;

// A text is parsed for several places (its page, a list page, a tooltip):
// in a run a message about it is printed the first time only.
bool g_oncePerPlace = false;
std::unordered_set<std::string> g_printedWarnings;

// The parts of the output a tool did not make: counted by kind, those
// with a name once each.
int g_missingCounts[MissingOutputKinds] = {};
std::unordered_set<std::string> g_missingParts;
std::vector<MissingOutputNote> g_missingNotes;

// How a count of each kind is said, in the order of the summary.
const struct
{
  const char *one;
  const char *many;
  const char *why;
} k_missingTexts[MissingOutputKinds] = {
    {"graph", "graphs", "dot failed"},
    {"chart", "charts", "mscgen failed"},
    {"formula", "formulas", "latex failed"},
    {"formula", "formulas", "dvips failed"},
    {"formula", "formulas", "ghostscript failed"},
    {"PDF figure", "PDF figures", "epstopdf failed"},
    {"source browser", "source browsers", "htags failed"},
    {"compiled HTML help file", "compiled HTML help files", "the html help compiler failed"},
    {"Qt help file", "Qt help files", "qhelpgenerator failed"},
    {"input file", "input files", "its filter failed"},
    {"graph image", "graph images", "dot made no image"},
    {"RTF document", "RTF documents", "the integrity test failed"},
    {"file version", "file versions", "the version filter failed"},
};

const std::chrono::steady_clock::time_point g_startTime = std::chrono::steady_clock::now();

int elapsedMs()
{
  if (g_runningTimeHook) return g_runningTimeHook();
  auto d = std::chrono::steady_clock::now() - g_startTime;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

// The key under which a located message is printed once per place; empty
// when every copy is printed.
std::string onceKey(const char *file, int line, const char *text)
{
  if (!g_oncePerPlace || file == nullptr) return std::string();
  return std::string(file) + '\0' + std::to_string(line) + '\0' + text;
}

// True the first time a message with this key is seen.
bool firstOfItsKind(const std::string &key) { return key.empty() || g_printedWarnings.insert(key).second; }

// Prints a finished message text, or hands it to the capture hook.
void emit(bool toWarnFile, const std::string &key, const char *text, size_t len)
{
  if (g_captureHook)
  {
    g_captureHook(toWarnFile, key, text, len);
    return;
  }
  if (!firstOfItsKind(key)) return;
  // A message follows the progress lines printed before it, also where
  // both streams go to one file.
  if (toWarnFile) fflush(stdout);
  fwrite(text, 1, len, toWarnFile ? g_warnFile : stdout);
}

// The text of a printf format and its arguments.
std::string formatted(const char *fmt, va_list args)
{
  va_list copy;
  va_copy(copy, args);
  int n = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  std::string text(static_cast<size_t>(n) + 1, '\0');
  vsnprintf(&text[0], text.size(), fmt, args);
  text.resize(static_cast<size_t>(n));
  return text;
}

// The format's keywords are replaced in one pass over the format alone: a
// "$line", "$file" or "$version" inside the inserted texts (a PHP parameter
// named in a message, a file name) is shown as written.
QCString expandWarnFormat(const QCString &file, const QCString &line, const char *text, const QCString &version)
{
  static const struct
  {
    const char *keyword;
    size_t length;
  } keywords[] = {{"$file", 5}, {"$text", 5}, {"$line", 5}, {"$version", 8}};
  std::string result;
  const char *f = g_warnFormat.data() ? g_warnFormat.data() : "";
  while (*f)
  {
    int found = -1;
    if (*f == '$')
    {
      for (int k = 0; k < 4 && found == -1; k++)
        if (strncmp(f, keywords[k].keyword, keywords[k].length) == 0) found = k;
    }
    if (found == -1)
    {
      result += *f++;
      continue;
    }
    const char *value = found == 0 ? file.data() : found == 1 ? text : found == 2 ? line.data() : version.data();
    if (value) result += value;
    f += keywords[found].length;
  }
  return QCString(result.c_str());
}

void format_warn(const char *file, int line, const char *text)
{
  std::string key = onceKey(file, line, text);
  // Judged before the text is made, unless a capture hook leaves the
  // judgement to the process that prints it.
  if (g_captureHook == nullptr)
  {
    if (!firstOfItsKind(key)) return;
    key.clear();
  }
  QCString fileSubst = file == nullptr ? "<unknown>" : file;
  QCString lineSubst;
  lineSubst.setNum(line);
  QCString versionSubst;
  if (file && g_versionHook) versionSubst = g_versionHook(file);
  QCString msgText = expandWarnFormat(fileSubst, lineSubst, text, versionSubst);
  // Some message texts carry their own line end: one is enough, or every
  // such warning is followed by an empty line.
  if (msgText.isEmpty() || msgText.at(msgText.length() - 1) != '\n') msgText += '\n';
  emit(true, key, msgText.data(), msgText.length());
}

void do_warn(const char *gateOption, const char *file, int line, const char *prefix, const char *fmt, va_list args)
{
  if (!Config_getBool(gateOption)) return;
  char text[4096];
  size_t l = strlen(prefix);
  if (l > sizeof(text) - 1) l = sizeof(text) - 1;
  memcpy(text, prefix, l);
  vsnprintf(text + l, sizeof(text) - l, fmt, args);
  text[sizeof(text) - 1] = '\0';
  format_warn(file, line, text);
}

void printPrefixed(const char *prefix, const char *fmt, va_list args)
{
  std::string text = formatted((std::string(prefix) + fmt).c_str(), args);
  emit(true, std::string(), text.data(), text.size());
}

} // namespace

void noteMissingOutput(MissingOutputKind kind, const char *part)
{
  if (kind < 0 || kind >= MissingOutputKinds) return;
  // dot's images are checked on the threads that run it
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  g_missingNotes.push_back({kind, part ? part : ""});
  if (part && *part && !g_missingParts.insert(std::to_string(kind) + '\0' + part).second) return;
  g_missingCounts[kind]++;
}

const std::vector<MissingOutputNote> &missingOutputNotes() { return g_missingNotes; }

int missingOutputCount(MissingOutputKind kind)
{
  return kind >= 0 && kind < MissingOutputKinds ? g_missingCounts[kind] : 0;
}

int missingOutputTotal()
{
  int total = 0;
  for (int n : g_missingCounts) total += n;
  return total;
}

std::string missingOutputSummary()
{
  int total = missingOutputTotal();
  if (total == 0) return std::string();
  std::string text =
      std::to_string(total) + (total == 1 ? " part of the output is" : " parts of the output are") + " missing:";
  const char *sep = " ";
  for (int k = 0; k < MissingOutputKinds; k++)
  {
    int n = g_missingCounts[k];
    if (n == 0) continue;
    text += sep + std::to_string(n) + " " + (n == 1 ? k_missingTexts[k].one : k_missingTexts[k].many) + " (" +
            k_missingTexts[k].why + ")";
    sep = ", ";
  }
  return text;
}

void reportMissingOutput()
{
  std::string summary = missingOutputSummary();
  if (summary.empty()) return;
  std::string text = k_errorPrefix + summary + "\n";
  // Last: after every progress line and message of the run.
  fflush(stdout);
  emit(true, std::string(), text.data(), text.size());
  fflush(g_warnFile);
  if (g_warnFile != stderr && g_captureHook == nullptr)
  {
    fwrite(text.data(), 1, text.size(), stderr);
    fflush(stderr);
  }
}

void resetMissingOutput()
{
  for (int &n : g_missingCounts) n = 0;
  g_missingParts.clear();
  g_missingNotes.clear();
}

void setWarnOncePerPlace(bool on)
{
  g_oncePerPlace = on;
  g_printedWarnings.clear();
}

void setWarnFileVersionHook(WarnFileVersionHook hook) { g_versionHook = hook; }

void setRunningTimeHook(RunningTimeHook hook) { g_runningTimeHook = hook; }

void setMessageCaptureHook(MessageCaptureHook hook) { g_captureHook = hook; }

void printCapturedMessage(bool toWarnFile, const std::string &onceKey, const char *text, size_t len)
{
  MessageCaptureHook hook = g_captureHook;
  g_captureHook = nullptr;
  emit(toWarnFile, onceKey, text, len);
  g_captureHook = hook;
}

void flushMessages()
{
  fflush(stdout);
  fflush(g_warnFile);
}

void resetWarningState()
{
  if (g_warnFile != stderr) fclose(g_warnFile);
  g_warnFile = stderr;
  g_warnFormat.resize(0);
  g_oncePerPlace = false;
  g_printedWarnings.clear();
  g_captureHook = nullptr;
}

void initWarningFormat()
{
  g_warnFormat = Config_getString("WARN_FORMAT");
  QCString logFile = Config_getString("WARN_LOGFILE");
  if (logFile.isEmpty()) return;
  FILE *f = portable_fopen(logFile.data(), "w");
  if (f)
  {
    g_warnFile = f;
  }
  else
  {
    // Say so once, instead of leaving the user to wonder where the log went.
    fprintf(stderr, "Warning: could not open WARN_LOGFILE `%s' for writing; warnings go to standard error\n",
            logFile.data());
  }
}

void msg(const char *fmt, ...)
{
  if (Config_getBool("QUIET")) return;
  std::string text;
  if (Debug::isFlagSet(Debug::Time))
  {
    char stamp[64];
    snprintf(stamp, sizeof(stamp), "%.3f sec: ", elapsedMs() / 1000.0);
    text = stamp;
  }
  va_list args;
  va_start(args, fmt);
  text += formatted(fmt, args);
  va_end(args);
  emit(false, std::string(), text.data(), text.size());
}

void warn(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARNINGS", file, line, k_warningPrefix, fmt, args);
  va_end(args);
}

void warn_simple(const char *file, int line, const char *text)
{
  if (!Config_getBool("WARNINGS")) return;
  format_warn(file, line, (QCString(k_warningPrefix) + text).data());
}

void warn_undoc(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARN_IF_UNDOCUMENTED", file, line, k_warningPrefix, fmt, args);
  va_end(args);
}

void warn_doc_error(const char *file, int line, const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  do_warn("WARN_IF_DOC_ERROR", file, line, k_warningPrefix, fmt, args);
  va_end(args);
}

void warn_uncond(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  printPrefixed(k_warningPrefix, fmt, args);
  va_end(args);
}

void warn_uncond_once(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  std::string text = formatted((std::string(k_warningPrefix) + fmt).c_str(), args);
  va_end(args);
  // never empty, so a repeat is dropped where the message is printed
  emit(true, std::string("once", 5) + text, text.data(), text.size());
}

void err(const char *fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  printPrefixed(k_errorPrefix, fmt, args);
  va_end(args);
}
