// The codec framework: abstract codec, converters and the process-wide registry.
#include "qtextcodec.h"

#include <ctype.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include "qcodectables.h"
#include "qlatincodec.h"
#include "qlist.h"
#include "qutfcodec.h"

namespace
{
QList<QTextCodec> *all = 0;
bool destroying_is_ok = false;
QTextCodec *localeMapper = 0;
QTextCodec *ru_RU_codec = 0;
char *g_localeName = 0; // the kept value of locale()
uint g_generation = 0;  // bumped by deleteAllCodecs

void setupBuiltinCodecs()
{
  // The constructor enters each codec in the registry, so these pointers need no keeping. It
  // inserts at the front, which puts the codec made first last in the list.
  new QLatin1Codec;
  // The table rows in order, up to and including the one with MIB 2259.
  for (int i = 0; i < QCodecTableRowCount; i++)
  {
    QTextCodec *c = new QSimpleTextCodec(i);
    if (c->mibEnum() == 2259) break;
  }
  new QUtf8Codec;
  new QUtf16Codec;
}

void realSetup()
{
  if (destroying_is_ok) qWarning("creating new codec during codec cleanup");
  // The pointer must be set before the built-in codecs are made: their constructors call setup()
  // too, and with a null list that would enter realSetup() again without end.
  all = new QList<QTextCodec>;
  CHECK_PTR(all);
  all->setAutoDelete(true);
  setupBuiltinCodecs();
}

inline void setup()
{
  if (!all) realSetup();
}

// A name reduced to lower-case words of letters and digits: "ISO8859_1",
// "iso-8859-1" and "ISO 8859-1" all give "iso 8859 1".
QString lettersAndNumbers(const char *input)
{
  QString result;
  if (!input) return result;
  for (const char *p = input; *p; p++)
  {
    QChar c(static_cast<uchar>(*p));
    if (c.isLetterOrNumber()) result += c.lower();
    if (p[1])
    {
      QChar n(static_cast<uchar>(p[1]));
      // A space goes in where lower case meets upper case, or where two neighbours that are not
      // both letters differ in category. "ISO8859_1" breaks at O8, 9_ and _1; the underscore
      // itself is dropped, and simplifyWhiteSpace() folds the two spaces around it into one.
      bool bothLetters = c.isLetter() && n.isLetter();
      if ((bothLetters && c == c.lower() && n == n.upper()) || (!bothLetters && c.category() != n.category()))
        result += ' ';
    }
  }
  return result.simplifyWhiteSpace();
}

const char *const iso8859_2locales[] = {
    "croatian", "cs",       "cs_CS",         "cs_CZ",     "cz",      "cz_CZ", "czech",  "hr",
    "hr_HR",    "hu",       "hu_HU",         "hungarian", "pl",      "pl_PL", "polish", "ro",
    "ro_RO",    "rumanian", "serbocroatian", "sh",        "sh_SP",   "sh_YU", "sk",     "sk_SK",
    "sl",       "sl_CS",    "sl_SI",         "slovak",    "slovene", "sr_SP", 0};
const char *const iso8859_3locales[] = {"eo", 0};
const char *const iso8859_4locales[] = {"ee", "ee_EE", "lt", "lt_LT", "lv", "lv_LV", 0};
const char *const iso8859_5locales[] = {"bg", "bg_BG", "bulgarian", "mk", "mk_MK", "sp", "sp_YU", 0};
const char *const iso8859_6locales[] = {"ar_AA", "ar_SA", "arabic", 0};
const char *const iso8859_7locales[] = {"el", "el_GR", "greek", 0};
const char *const iso8859_8locales[] = {"hebrew", "he", "he_IL", "iw", "iw_IL", 0};
const char *const iso8859_9locales[] = {"tr", "tr_TR", "turkish", 0};
const char *const iso8859_15locales[] = {"fr", "fi", "french", "finnish", "et", "et_EE", 0};
const char *const tis_620locales[] = {"th", "th_TH", "thai", 0};
const char *const koi8_ulocales[] = {"uk", "uk_UA", "ru_UA", "ukrainian", 0};
const char *const probably_koi8_rlocales[] = {"ru", "ru_SU", "ru_RU", "russian", 0};

// Locale names without a character set, and the codec each list stands for
// (null: the Russian-locale probe decides).
struct LocaleList
{
  const char *const *names;
  const char *codec;
};

const LocaleList localeLists[] = {
    {iso8859_2locales, "ISO 8859-2"},   {iso8859_3locales, "ISO 8859-3"},   {iso8859_4locales, "ISO 8859-4"},
    {iso8859_5locales, "ISO 8859-5"},   {iso8859_6locales, "ISO 8859-6-I"}, {iso8859_7locales, "ISO 8859-7"},
    {iso8859_8locales, "ISO 8859-8-I"}, {iso8859_9locales, "ISO 8859-9"},   {iso8859_15locales, "ISO 8859-15"},
    {tis_620locales, "ISO 8859-11"},    {koi8_ulocales, "KOI8-U"},          {probably_koi8_rlocales, 0},
};

bool inList(const char *locale, const char *const *list)
{
  for (; *list; list++)
    if (strcmp(locale, *list) == 0) return true;
  return false;
}

// Tells KOI8-R from ISO 8859-5 by asking the C library how the locale
// lower-cases capital YU in each encoding.
QTextCodec *ru_RU_hack(const char *i)
{
  // The first answer is kept, so a later call with another locale name gets the same codec until
  // resetLocale() or the codec's deletion.
  if (ru_RU_codec) return ru_RU_codec;
  const char *cur = setlocale(LC_CTYPE, 0);
  // setlocale() may reuse the storage behind its result on the next call, so the name is copied
  // before the locale changes.
  char *origlocale = cur ? strdup(cur) : 0;
  setlocale(LC_CTYPE, i);
  // Capital and small YU are 0xCE and 0xEE in ISO 8859-5, 0xE0 and 0xC0 in KOI8-R. A locale that
  // knows its own encoding therefore turns just one of the two bytes into the expected small
  // letter.
  int latin5 = tolower(0xCE);
  int koi8r = tolower(0xE0);
  if (origlocale) setlocale(LC_CTYPE, origlocale);
  free(origlocale);

  QTextCodec *codec = 0;
  if (koi8r == 0xC0 && latin5 != 0xEE)
  {
    codec = QTextCodec::codecForName("KOI8-R");
  }
  else if (koi8r != 0xC0 && latin5 == 0xEE)
  {
    codec = QTextCodec::codecForName("ISO 8859-5");
  }
  else
  {
    // Both bytes matched or neither did, as in a locale where tolower() leaves bytes above 0x7F
    // alone, so the probe says nothing and KOI8-R is assumed.
    codec = QTextCodec::codecForName("KOI8-R");
    qWarning("QTextCodec: using KOI8-R, probe failed (%02x %02x %s)", koi8r, latin5, i);
  }
  ru_RU_codec = codec;
  return codec;
}
} // namespace

// ---------------------------------------------------------------------------
// Converters

QTextDecoder::~QTextDecoder() {}

QTextEncoder::~QTextEncoder() {}

QString QTextStatelessDecoder::toUnicode(const char *chars, int len) { return codec->toUnicode(chars, len); }

QCString QTextStatelessEncoder::fromUnicode(const QString &uc, int &lenInOut)
{
  return codec->fromUnicode(uc, lenInOut);
}

// ---------------------------------------------------------------------------
// Codec

QTextCodec::QTextCodec()
{
  setup();
  // At the front the newest codec is asked first, so it wins a tie in codecForName() and hides an
  // older one with the same MIB number in codecForMib().
  all->insert(0, this);
}

QTextCodec::~QTextCodec()
{
  if (!destroying_is_ok) qWarning("QTextCodec::~QTextCodec() called by application");
  if (all)
  {
    // Take, not remove: the list's auto-delete would delete this codec again.
    int i = all->findRef(this);
    if (i >= 0) all->take(static_cast<uint>(i));
  }
  // No kept pointer may outlive its codec.
  if (localeMapper == this) localeMapper = 0;
  if (ru_RU_codec == this) ru_RU_codec = 0;
  // Deleting the registry runs this once for each codec, so the number can jump by more than one:
  // compare it for equality, not for a step.
  g_generation++;
}

// A subclass must override makeDecoder() or toUnicode(chars, len). The stateless decoder calls the
// codec's toUnicode(), whose default makes a decoder again, so with both defaults the calls would
// never end. makeEncoder() and fromUnicode(uc, lenInOut) form the same kind of pair.
QTextDecoder *QTextCodec::makeDecoder() const { return new QTextStatelessDecoder(this); }

QTextEncoder *QTextCodec::makeEncoder() const { return new QTextStatelessEncoder(this); }

QString QTextCodec::toUnicode(const char *chars, int len) const
{
  // The converter lives for this one call, so a sequence cut off at the end of chars is not
  // carried over to the next.
  QTextDecoder *i = makeDecoder();
  QString result = i->toUnicode(chars, len);
  delete i;
  return result;
}

QCString QTextCodec::fromUnicode(const QString &uc, int &lenInOut) const
{
  QTextEncoder *i = makeEncoder();
  QCString result = i->fromUnicode(uc, lenInOut);
  delete i;
  return result;
}

QCString QTextCodec::fromUnicode(const QString &uc) const
{
  int l = static_cast<int>(uc.length());
  return fromUnicode(uc, l);
}

QString QTextCodec::toUnicode(const QByteArray &a, int len) const
{
  // One closing NUL is left out of the count: "abc" stored with its NUL has size 4 and converts 3
  // bytes. A len above that count changes nothing.
  int l = static_cast<int>(a.size());
  if (l > 0 && a.data()[l - 1] == '\0') l--;
  if (len < l) l = len;
  return toUnicode(a.data(), l);
}

QString QTextCodec::toUnicode(const QByteArray &a) const
{
  int l = static_cast<int>(a.size());
  if (l > 0 && a.data()[l - 1] == '\0') l--;
  return toUnicode(a.data(), l);
}

QString QTextCodec::toUnicode(const char *chars) const
{
  return toUnicode(chars, chars ? static_cast<int>(strlen(chars)) : 0);
}

bool QTextCodec::canEncode(QChar ch) const { return canEncode(QString(ch)); }

bool QTextCodec::canEncode(const QString &s) const
{
  QCString encoded = fromUnicode(s);
  return toUnicode(encoded.data()) == s;
}

int QTextCodec::heuristicNameMatch(const char *hint) const { return simpleHeuristicNameMatch(name(), hint); }

int QTextCodec::simpleHeuristicNameMatch(const char *name, const char *hint)
{
  if (!hint) return 0;
  // An exact name beats a loose match by one point. Against the name "ISO 8859-1", the hint "ISO
  // 8859-1" scores its length, 10, and "iso8859-1" scores 9 - 1 = 8.
  if (name && strcmp(name, hint) == 0) return static_cast<int>(strlen(hint));
  if (lettersAndNumbers(name) == lettersAndNumbers(hint)) return static_cast<int>(strlen(hint)) - 1;
  return 0;
}

// ---------------------------------------------------------------------------
// Registry

QTextCodec *QTextCodec::codecForMib(int mib)
{
  setup();
  for (QListIterator<QTextCodec> it(*all); it.current(); ++it)
    if (it.current()->mibEnum() == mib) return it.current();
  return 0;
}

QTextCodec *QTextCodec::codecForName(const char *hint, int accuracy)
{
  setup();
  QTextCodec *best = 0;
  // A score has to exceed accuracy, so with the default of 0 a codec that does not match is not
  // picked, and the result stays null when none does.
  int bestScore = accuracy;
  for (QListIterator<QTextCodec> it(*all); it.current(); ++it)
  {
    int s = it.current()->heuristicNameMatch(hint);
    if (s > bestScore)
    {
      bestScore = s;
      best = it.current();
    }
  }
  return best;
}

QTextCodec *QTextCodec::codecForContent(const char *chars, int len)
{
  setup();
  QTextCodec *best = 0;
  int bestScore = 0;
  for (QListIterator<QTextCodec> it(*all); it.current(); ++it)
  {
    int s = it.current()->heuristicContentMatch(chars, len);
    if (s > bestScore)
    {
      bestScore = s;
      best = it.current();
    }
  }
  return best;
}

QTextCodec *QTextCodec::codecForIndex(int i)
{
  setup();
  // The cast turns a negative index into a huge one, so one comparison rejects both ends.
  if (static_cast<uint>(i) >= all->count()) return 0;
  return all->at(static_cast<uint>(i));
}

const char *QTextCodec::locale()
{
  if (!g_localeName)
  {
    const char *lang = getenv("LANG");
    g_localeName = strdup(lang && *lang ? lang : "C");
    CHECK_PTR(g_localeName);
  }
  return g_localeName;
}

QTextCodec *QTextCodec::codecForLocale()
{
  if (localeMapper) return localeMapper;

  QCString lang(getenv("LANG"));
  int dot = lang.find('.');
  if (dot < 0)
  {
    // LANG names no character set, so the C library's current locale is asked instead; plain "C"
    // would add nothing.
    const char *ctype = setlocale(LC_CTYPE, 0);
    if (ctype && strcmp(ctype, "C") != 0)
    {
      lang = ctype;
      dot = lang.find('.');
    }
  }

  if (dot >= 0)
  {
    // The whole name is tried before the part after the dot: "en_US.UTF-8" matches no codec name
    // as it stands, and "UTF-8" is looked up next.
    localeMapper = codecForName(lang.data());
    if (!localeMapper) localeMapper = codecForName(lang.data() + dot + 1);
  }

  if (!localeMapper || dot < 0)
  {
    bool listed = false;
    if (!lang.isEmpty())
    {
      for (const LocaleList &l : localeLists)
      {
        if (inList(lang.data(), l.names))
        {
          localeMapper = l.codec ? codecForName(l.codec) : ru_RU_hack(lang.data());
          listed = true;
          break;
        }
      }
    }
    if (!listed)
    {
      // A locale in none of the lists may itself be a codec name; after that ISO 8859-1 is the
      // last resort.
      if (!lang.isEmpty()) localeMapper = codecForName(lang.data());
      if (!localeMapper) localeMapper = codecForName("ISO 8859-1");
    }
  }
  return localeMapper;
}

void QTextCodec::resetLocale()
{
  localeMapper = 0;
  ru_RU_codec = 0;
  // Pointers handed out by locale() dangle from here on.
  free(g_localeName);
  g_localeName = 0;
}

uint QTextCodec::registryGeneration() { return g_generation; }

void QTextCodec::deleteAllCodecs()
{
  if (!all) return;
  destroying_is_ok = true;
  QList<QTextCodec> *ol = all;
  // The list is detached before it is emptied, so the destructors that clear() runs see a null
  // registry and do not take themselves out of a list that is being cleared.
  all = 0;
  ol->clear();
  delete ol;
  destroying_is_ok = false;
  localeMapper = 0;
  ru_RU_codec = 0;
  g_generation++;
}

// Setting null makes the next codecForLocale() work the codec out again.
void qt_set_locale_codec(QTextCodec *codec) { localeMapper = codec; }
