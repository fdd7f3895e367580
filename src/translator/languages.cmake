# The output languages: one row per key OUTPUT_LANGUAGE is matched against
# (case-insensitively). Everything else that names a language is made from
# these rows at configure time: the key table and includes of language.cpp,
# the values of OUTPUT_LANGUAGE and its sentence naming those without texts, the
# HTML Help language ids, and the character set each translation is
# compiled into. A new language is its translator files and one row here.
#
# Columns, "-" where there is none:
#   key      selection key
#   class    translator class, in translator/translator_<file>.h/.cpp
#   file     the <file> part of those names
#   charset  exec charset its literals are compiled into
#   wrapped  YES: literals in charset, recoded to UTF-8 by the decoder
#            (charset is then the class's idLanguageCharset()); NO: UTF-8
#   offered  the OUTPUT_LANGUAGE value it is offered as
#   help     the class's idLanguage(), the key of its HTML Help id
#   helpId   the HTML Help language id
#
# The rows stand in the order OUTPUT_LANGUAGE offers its values.
#
#                key                 class                         file charset     wrapped offered             help                helpId
lumenta_language(afrikaans           TranslatorAfrikaans           za   ISO-8859-1  YES     Afrikaans           afrikaans           "0x436 Afrikaans")
lumenta_language(arabic              TranslatorArabic              ar   UTF-8       NO      Arabic              arabic              "0xC01 Arabic (Egypt)")
lumenta_language(armenian            TranslatorArmenian            am   UTF-8       NO      -                   -                   -)
lumenta_language(brazilian           TranslatorBrazilian           br   UTF-8       NO      Brazilian           brazil              "0x416 Portuguese(Brazil)")
lumenta_language(catalan             TranslatorCatalan             ca   UTF-8       NO      Catalan             catalan             "0x403 Catalan")
lumenta_language(chinese             TranslatorChinese             cn   UTF-8       NO      Chinese             chinese             "0x804 Chinese (PRC)")
lumenta_language(chinese-traditional TranslatorChinesetraditional  tw   UTF-8       YES     Chinese-Traditional chinese-traditional "0x404 Chinese (Taiwan)")
lumenta_language(croatian            TranslatorCroatian            hr   UTF-8       NO      Croatian            croatian            "0x41A Croatian")
lumenta_language(czech               TranslatorCzech               cz   UTF-8       NO      Czech               czech               "0x405 Czech")
lumenta_language(danish              TranslatorDanish              dk   ISO-8859-1  YES     Danish              danish              "0x406 Danish")
# Unwrapped although idLanguageCharset() says iso-8859-1: its UTF-8
# literals reach the output as they are.
lumenta_language(dutch               TranslatorDutch               nl   UTF-8       NO      Dutch               dutch               "0x413 Dutch")
lumenta_language(english             TranslatorEnglish             en   UTF-8       NO      English             -                   -)
lumenta_language(esperanto           TranslatorEsperanto           eo   UTF-8       NO      Esperanto           -                   -)
lumenta_language(farsi               TranslatorPersian             fa   UTF-8       NO      Farsi               -                   -)
lumenta_language(finnish             TranslatorFinnish             fi   UTF-8       NO      Finnish             finnish             "0x40B Finnish")
lumenta_language(french              TranslatorFrench              fr   ISO-8859-1  YES     French              french              "0x40C French")
lumenta_language(german              TranslatorGerman              de   UTF-8       NO      German              german              "0x407 German")
lumenta_language(greek               TranslatorGreek               gr   UTF-8       NO      Greek               greek               "0x408 Greece")
lumenta_language(hungarian           TranslatorHungarian           hu   ISO-8859-2  YES     Hungarian           hungarian           "0x40E Hungarian")
lumenta_language(indonesian          TranslatorIndonesian          id   ISO-8859-1  YES     -                   indonesian          "0x421 Indonesian")
lumenta_language(italian             TranslatorItalian             it   UTF-8       NO      Italian             italian             "0x410 Italian")
lumenta_language(japanese            TranslatorJapanese            jp   EUC-JP      YES     Japanese            japanese            "0x411 Japanese")
lumenta_language(japanese-en         TranslatorJapaneseEn          je   EUC-JP      YES     Japanese-en         japanese-en         "0x411 Japanese")
lumenta_language(korean              TranslatorKorean              kr   EUC-KR      YES     Korean              korean              "0x412 Korean")
lumenta_language(korean-en           TranslatorKoreanEn            ke   EUC-KR      YES     Korean-en           korean-en           "0x412 Korean")
# Offered, but there are no texts: choosing it gives English and a warning.
lumenta_language(latvian             -                             -    -           NO      Latvian             latvian             "0x426 Latvian")
lumenta_language(lithuanian          TranslatorLithuanian          lt   ISO-8859-13 YES     -                   lithuanian          "0x427 Lithuanian")
lumenta_language(norwegian           TranslatorNorwegian           no   ISO-8859-1  YES     Norwegian           norwegian           "0x814 Norwegian")
lumenta_language(macedonian          TranslatorMacedonian          mk   UTF-8       NO      Macedonian          -                   -)
lumenta_language(persian             TranslatorPersian             fa   UTF-8       NO      Persian             persian             "0x429 Persian (Iran)")
lumenta_language(polish              TranslatorPolish              pl   UTF-8       NO      Polish              polish              "0x415 Polish")
lumenta_language(portuguese          TranslatorPortuguese          pt   UTF-8       NO      Portuguese          portuguese          "0x816 Portuguese(Portugal)")
lumenta_language(romanian            TranslatorRomanian            ro   UTF-8       YES     Romanian            romanian            "0x418 Romanian")
lumenta_language(russian             TranslatorRussian             ru   UTF-8       YES     Russian             russian             "0x419 Russian")
# The same class twice: the Latin key recoded, the Cyrillic one as it is.
lumenta_language(serbian             TranslatorSerbian             sr   UTF-8       YES     Serbian             serbian             "0x81A Serbian (Serbia, Latin)")
lumenta_language(serbian-cyrilic     TranslatorSerbian             sr   UTF-8       NO      -                   -                   -)
lumenta_language(slovak              TranslatorSlovak              sk   UTF-8       NO      Slovak              slovak              "0x41B Slovak")
lumenta_language(slovene             TranslatorSlovene             si   UTF-8       YES     Slovene             slovene             "0x424 Slovenian")
lumenta_language(spanish             TranslatorSpanish             es   UTF-8       NO      Spanish             spanish             "0x40A Spanish(Traditional Sort)")
lumenta_language(swedish             TranslatorSwedish             sv   ISO-8859-1  YES     Swedish             swedish             "0x41D Swedish")
lumenta_language(turkish             TranslatorTurkish             tr   UTF-8       NO      Turkish             turkish             "0x41F Turkey")
lumenta_language(ukrainian           TranslatorUkrainian           ua   UTF-8       NO      Ukrainian           ukrainian           "0x422 Ukrainian")
lumenta_language(vietnamese          TranslatorVietnamese          vi   UTF-8       NO      Vietnamese          vietnamese          "0x42A Vietnamese")
