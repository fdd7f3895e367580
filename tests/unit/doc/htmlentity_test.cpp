// Entity names to symbol kinds, and back.
#include <gtest/gtest.h>

#include "doc/htmlentity.h"

// Runs a fixed table of names through the decoder, then walks the kinds from Copy to RightFloor
// and sends each name that symbolEntity gives back through decodeSymbol. The two reverse lookups
// share the kinds between them: symbolEntity gives a whole entity, accentEnding the tail that
// follows a letter. Kinds with only a tail are not decoded in the walk, so the table is what
// checks them.
TEST(HtmlEntityTest, DecodeSymbol)
{
  const struct
  {
    const char *name;
    DocSymbol::SymType kind;
    char letter; // 0: the letter is left alone
  } cases[] = {
      {"&Auml;", DocSymbol::Uml, 'A'},
      {"&xuml;", DocSymbol::Uml, 'x'},
      {"&eacute;", DocSymbol::Acute, 'e'},
      {"&Agrave;", DocSymbol::Grave, 'A'},
      {"&ocirc;", DocSymbol::Circ, 'o'},
      {"&ntilde;", DocSymbol::Tilde, 'n'},
      {"&ccedil;", DocSymbol::Cedil, 'c'},
      {"&aring;", DocSymbol::Ring, 'a'},
      {"&oslash;", DocSymbol::Slash, 'o'},
      {"&szlig;", DocSymbol::Szlig, 0},
      {"&copy;", DocSymbol::Copy, 0},
      {"&trade;", DocSymbol::Tm, 0},
      {"&tm;", DocSymbol::Tm, 0},
      {"&Gamma;", DocSymbol::GrkGamma, 0},
      {"&gamma;", DocSymbol::Grkgamma, 0},
      {"&sigmaf;", DocSymbol::Grkvarsigma, 0},
      {"&AElig;", DocSymbol::AElig, 0},
      {"&aelig;", DocSymbol::Aelig, 0},
      {"&Prime;", DocSymbol::DoublePrime, 0},
      {"&rfloor;", DocSymbol::RightFloor, 0},
      {"&nbsp;", DocSymbol::Nbsp, 0},
      {"&uml;", DocSymbol::Unknown, 0},
      {"&aauml;", DocSymbol::Unknown, 0},
      {"&COPY;", DocSymbol::Unknown, 0},
      {"&Copy;", DocSymbol::Unknown, 0},
      {"&hellip;", DocSymbol::Unknown, 0},
      {"", DocSymbol::Unknown, 0},
  };
  for (const auto &c : cases)
  {
    // '?' marks an untouched letter: "&eacute;" must replace it with 'e', while "&copy;" and the
    // rejected "&aauml;" must leave it.
    char letter = '?';
    EXPECT_EQ(DocSymbol::decodeSymbol(c.name, &letter), c.kind) << c.name;
    EXPECT_EQ(letter, c.letter ? c.letter : '?') << c.name;
  }
}

TEST(HtmlEntityTest, EveryFixedEntityDecodesBackToItsKind)
{
  // A value in this range with neither an entity nor an ending stops the test.
  for (int k = DocSymbol::Copy; k <= DocSymbol::RightFloor; k++)
  {
    DocSymbol::SymType kind = (DocSymbol::SymType)k;
    const char *entity = symbolEntity(kind);
    const char *ending = accentEnding(kind);
    ASSERT_TRUE(entity || ending) << "kind " << k;
    if (entity)
    {
      char letter = 0;
      EXPECT_EQ(DocSymbol::decodeSymbol(entity, &letter), kind) << entity;
    }
  }
  // "&tm;" decodes to Tm as well, so the way back has to settle on one spelling.
  EXPECT_EQ(symbolEntity(DocSymbol::Tm), std::string("&trade;"));
  EXPECT_EQ(symbolEntity(DocSymbol::BSlash), nullptr);
  EXPECT_EQ(accentEnding(DocSymbol::Cedil), std::string("cedil;"));
}
