# A page gives each id once and writes no block inside a paragraph.
# Enumerators that a macro follows ("A MACRO(x) = 1") keep their own names,
# and a value that two enumerations of a file name (in both branches of a
# conditional that is not read; the file has one member of it) is listed
# once, by the first enumeration that names it; two enumerations of one
# name, in two files of a namespace or in both branches of a conditional
# that is not read, list their own values. An inherited text copied into a paragraph
# (Java's {@inheritDoc}) and one that is a whole brief description (C#'s
# <inheritdoc/>) close the paragraph around their lists and parameters.
mkdir -p src
cat > src/curl.h <<'C'
/** \file */
/** Backends. */
typedef enum {
  BACKEND_NONE = 0,
  BACKEND_NSS  CURL_DEPRECATED(8.3.0, "") = 3,
  BACKEND_OLD  CURL_DEPRECATED(7.1.0, "") = 4,
  BACKEND_TLS  = 5
} backend;
/** Forms. */
enum form {
  FORM_NAME CURL_DEPRECATED(7.56.0, "Use mime"),
  FORM_END
};
/** One name, two branches. */
#if X
enum branch { ON_X };
#else
enum branch { OFF_X };
#endif
/** Two enumerations, one value name. */
#if OLD
enum mode_old { MODE_A, MODE_B };
#else
enum mode_new { MODE_B, MODE_C };
#endif
C
printf '/** \\file */\nnamespace N {\n/** From a. */\nenum E { A1, A2 };\n}\n' > src/a.h
printf '/** \\file */\nnamespace N {\n/** From b. */\nenum E { B1 };\n}\n' > src/b.h
cat > src/Base.java <<'J'
/** Base. */
public interface Base {
  /**
   * Checks the state.
   * @param x the input
   * @return true when closed
   */
  boolean check(int x);
  /**
   * First paragraph.
   *
   * Second, with a list: <ul><li>item</li></ul> and text after it.
   */
  boolean check2(int x);
}
J
cat > src/Sub.java <<'J'
/** Sub. */
public class Sub implements Base {
  /** {@inheritDoc} */
  public boolean check(int x) { return true; }
  /** Before {@inheritDoc} after. */
  public boolean check2(int x) { return true; }
}
J
cat > src/Conv.cs <<'S'
/// <summary>Converts.</summary>
public interface IConv {
  /// <summary>Converts a number.</summary>
  /// <param name="n">The number.</param>
  /// <returns>The words.</returns>
  string Convert(int n);
}
/// <summary>A converter.</summary>
public class Conv : IConv {
  /// <inheritdoc/>
  public string Convert(int n) { return ""; }
}
S
cat > Vezuzida <<'V'
INPUT = src
OUTPUT_DIRECTORY = out
GENERATE_LATEX = NO
GENERATE_XML = YES
EXTRACT_ALL = YES
ENABLE_PREPROCESSING = NO
HTML_TIMESTAMP = NO
V
run
expect_eq "status" 0 "$rc"
python3 "$FIXTURES/check_site.py" out/html > faults.txt || fail "faults in the pages: $(head -5 faults.txt)"

# each enumeration with the values it lists, from the XML of its scope
values=$(python3 - out/xml <<'P'
import glob, sys
import xml.etree.ElementTree as ET
for f in sorted(glob.glob(sys.argv[1] + "/*.xml")):
    for c in ET.parse(f).getroot().iter("compounddef"):
        for md in c.iter("memberdef"):
            if md.get("kind") == "enum":
                names = [v.findtext("name") for v in md.iter("enumvalue")]
                print("%s %s: %s" % (c.findtext("compoundname"), md.findtext("name"), " ".join(names)))
P
)
expect_eq "the values of each enumeration" "curl.h backend: BACKEND_NONE BACKEND_NSS BACKEND_OLD BACKEND_TLS
curl.h form: FORM_NAME FORM_END
curl.h branch: ON_X
curl.h branch: OFF_X
curl.h mode_old: MODE_A MODE_B
curl.h mode_new: MODE_C
N E: A1 A2
N E: B1" "$values"
# the inherited texts are there, parameters and list included
for want in 'classSub.html:<p>Checks the state. </p>' 'classSub.html:<p>Before </p>' \
            'classSub.html:<p>First paragraph.</p>' 'classSub.html:<li>' \
            'classConv.html:<p>Converts a number.</p>' 'classConv.html:<dl class="params">'; do
  grep -qF "${want#*:}" "out/html/${want%%:*}" || fail "${want%%:*} lacks ${want#*:}"
done
