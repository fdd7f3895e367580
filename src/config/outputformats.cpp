/*
 * Pairs option names with pointers to Options members, so applying a row to a record reads that
 * format's switch and folder without a lookup by name; the last two rows have null folder fields,
 * to be tested before use.
 */
#include "config/outputformats.h"

const OutputFormat k_outputFormats[] = {
    {"GENERATE_HTML", &Options::GENERATE_HTML, &Options::HTML_OUTPUT, "HTML_OUTPUT", "/html", true, true},
    {"GENERATE_DOCBOOK", &Options::GENERATE_DOCBOOK, &Options::DOCBOOK_OUTPUT, "DOCBOOK_OUTPUT", "/docbook", false,
     false},
    {"GENERATE_XML", &Options::GENERATE_XML, &Options::XML_OUTPUT, "XML_OUTPUT", "/xml", false, false},
    {"GENERATE_LATEX", &Options::GENERATE_LATEX, &Options::LATEX_OUTPUT, "LATEX_OUTPUT", "/latex", true, true},
    {"GENERATE_RTF", &Options::GENERATE_RTF, &Options::RTF_OUTPUT, "RTF_OUTPUT", "/rtf", true, true},
    {"GENERATE_MAN", &Options::GENERATE_MAN, &Options::MAN_OUTPUT, "MAN_OUTPUT", "/man", true, false},
    // Written from the model into folders of their own making.
    {"GENERATE_PERLMOD", &Options::GENERATE_PERLMOD, nullptr, nullptr, nullptr, false, false},
    {"GENERATE_AUTOGEN_DEF", &Options::GENERATE_AUTOGEN_DEF, nullptr, nullptr, nullptr, false, false},
};

// Counts the rows at compile time, because the header declares the array without a size and other
// files cannot take its sizeof.
const size_t k_outputFormatCount = sizeof(k_outputFormats) / sizeof(k_outputFormats[0]);
