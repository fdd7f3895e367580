# One slip in a Tcl file costs the command it is in: a warning names the
# line of the slip, and the declarations of the class or namespace around
# it and after it stay where they are.

# check DIR WARNINGS MEMBERS...: the one source in DIR keeps MEMBERS, and
# warns WARNINGS only.
check() { keeps_after_slip "$1" EXTRACT_PRIVATE "${@:2}"; }

mkdir -p brace_in_comment brace_in_name

# a '}' in a comment after a command closes the class body for Tcl; the
# indented rest and the lone '}' at the end show where it really ends
cat > brace_in_comment/c.tcl <<'E'
oo::class create C {
    superclass Base ; # }-> initialize
    constructor {x} {
        set a $x
    }
    method m {} {
        return 1
    }
}
proc after {} {}
E
check brace_in_comment \
  "c.tcl:2: Warning: stray '}' at line 2 closes the word opened at line 1 early; it is read on to line 9" "class C" "function constructor" "function m" "function after"

# a '}' glued to a method's name, with the method's own braces after it on
# its line: the words those open close inside the class
cat > brace_in_name/c.tcl <<'E'
oo::class create C {
    method w} {a b} {
        return $a
    }
    method m {} {
        return 1
    }
}
proc after {} {}
E
check brace_in_name \
  "c.tcl:2: Warning: stray '}' at line 2 closes the word opened at line 1 early; it is read on to line 8" "class C" "function m" "function after"

# a word put before a namespace's or a class's command, its name misspelt,
# a stray character glued to its opening brace or to its name, a quote or
# brace that nothing closes, in its head or right after its brace, or a '}'
# right after that brace: the body is read all the same, its members in
# their scope
while IFS='|' read -r dir head scope warning; do
  mkdir -p "$dir"
  printf '%s\n' "$head" '    variable count' '    proc get {} {' '        return 1' '    }' '}' 'proc after {} {}' \
    > "$dir/n.tcl"
  check "$dir" "n.tcl:1: Warning: $warning" "$scope" "variable count" "function get" "function after"
  # and its members are the scope's, not the file's
  for name in count get; do
    grep_q "<name>$name</name>" "$dir/out/xml/${scope%% *}${scope##* }.xml" || fail "$dir: $name is not in $scope"
  done
done <<'CASES'
prefix|FOO namespace eval ::n {|namespace n|unknown command "FOO" before "namespace" is left out
misspelt|namespace evl ::n {|namespace n|unknown command "namespace evl" is read as "namespace eval"
stray_in_command|namespace) eval ::n {|namespace n|unknown command "namespace) eval" is read as "namespace eval"
itcl_misspelt|itcl::clas C {|class C|unknown command "itcl::clas" is read as "itcl::class"
oo_swapped|oo::class cerate C {|class C|unknown command "oo::class cerate" is read as "oo::class create"
glued_brace|namespace eval ::n ){|namespace n|text ")" glued to the opening brace is left out; the body is read on to line 6
stray_before_name|namespace eval */::n {|namespace n|stray characters in the name "*/::n" are left out
stray_after_name|oo::class create C" {|class C|stray characters in the name "C"" are left out
quote_in_head|namespace "eval ::n {|namespace n|unbalanced quote at line 1 is left out
quote_before_name|oo::class create "C {|class C|unbalanced quote at line 1 is left out
quote_before_body|namespace eval ::n "{|namespace n|unbalanced quote at line 1 is left out
brace_before_name|namespace eval {n {|namespace n|unbalanced brace at line 1 is left out
stray_word|namespace eval > ::n {|namespace n|stray characters ">" before the name are left out
quote_after_brace|namespace eval ::n {"|namespace n|stray quote at line 1 opens no string
brace_after_brace|namespace eval ::n {{|namespace n|unbalanced brace at line 1 is left out
empty_body|namespace eval ::n {}|namespace n|stray '}' at line 1 closes the word opened at line 1 early; it is read on to line 6
bracket_after_brace|namespace eval ::n {[|namespace n|unbalanced bracket opened at line 1; its word is taken to end at line 1
CASES

# a stray quote in a namespace's head that a quote in the body closes, one
# before a declaration in the body, and a procedure's body with a stray
# brace glued to the arguments' one
mkdir -p quote_closed
printf '%s\n' 'namespace eval "::n {' '    variable count' '    proc get {} {' '        return "one"' '    }' '}' \
  'proc after {} {}' > quote_closed/n.tcl
check quote_closed "n.tcl:1: Warning: stray quote at line 1 is left out" \
  "namespace n" "variable count" "function get" "function after"
mkdir -p quote_before_variable
printf '%s\n' 'namespace eval ::n {' '    "variable state' '    variable count' '    proc get {} {' '        return "one"' \
  '    }' '}' 'proc after {} {}' > quote_before_variable/n.tcl
check quote_before_variable "n.tcl:2: Warning: stray quote at line 2 opens no string" \
  "namespace n" "variable count" "function get" "function after"
mkdir -p glued_stray
printf '%s\n' 'proc outer {}{ {' '    proc inner {} {}' '}' 'proc after {} {}' > glued_stray/p.tcl
check glued_stray "p.tcl:1: Warning: no blank between a closing brace and \"{\"; they are read as two words" \
  "function outer" "function inner" "function after"

# plain comment lines right above a documentation block are no part of it:
# a slip in the block is told at its own line
mkdir -p rule_above_block
printf '%s\n' '# ### ### ### ######### ######### #########' '# Header' '## Brief of get.' '# \bogus here' \
  'proc get {} {}' 'proc after {} {}' > rule_above_block/p.tcl
check rule_above_block "p.tcl:4: Warning: Found unknown command \`\\bogus'" "function get" "function after"

# a stray quote in an ordinary command, closed lines later by a quote in a
# comment: the declarations at the command's indentation between them are
# commands, not text of a string; a string of several lines stays one
mkdir -p quote_over_declarations
printf '%s\n' 'namespace eval ::n {' '    namespace export "get put' '    variable data' '    # text ""' '    variable count' \
  '    proc get {} {' '        return "two' '        lines"' '    }' '}' 'proc after {} {}' > quote_over_declarations/n.tcl
check quote_over_declarations "n.tcl:2: Warning: stray quote at line 2 is left out" \
  "namespace n" "variable data" "variable count" "function get" "function after"

# a procedure's command misspelt or with an unknown word before it, its
# body at the end of its line, or a stray character before its namespace:
# the body is read, and what it declares kept in that namespace
while IFS='|' read -r dir head warning; do
  mkdir -p "$dir"
  printf '%s\n' "$head" '    proc helper {} {' '        return 1' '    }' '}' 'proc after {} {}' > "$dir/p.tcl"
  check "$dir" "p.tcl:1: Warning: $warning" "namespace n" "function make" "function helper" "function after"
done <<'CASES'
proc_misspelt|prc ::n::make {a b} {|unknown command "prc" is read as "proc"
proc_prefix|FOO proc ::n::make {a b} {|unknown command "FOO" before "proc" is left out
proc_stray_namespace|proc <::n::make {a b} {|stray characters in the name "<::n::make" are left out
CASES

# a namespace documented in two files: a slip in the second file's block is
# told at its own line, not moved on by the lines of the first file's block
mkdir -p two_blocks
printf '%s\n' '## Ready' '# and set.' 'namespace eval ::n {}' > two_blocks/a.tcl
printf '%s\n' 'package require Tcl' '' '##' '# Holds the state,' '# see \bogus here' 'namespace eval ::n {}' \
  > two_blocks/b.tcl
check two_blocks "b.tcl:5: Warning: Found unknown command \`\\bogus'" "namespace n"
