# Fortran sources with one damaged line: each slip costs its own construct,
# with a warning at its line, and the units, procedures and types around it
# are documented as if the line were whole. One case per folder: its source
# m.f90, the entities expected (from index.xml, "kind name" per compound
# and "  kind name" per member) and the warnings expected.

# entities: the compounds of out/xml/index.xml with their members.
entities() {
  sed -n -e 's/.*<compound refid="[^"]*" kind="\([a-z]*\)"><name>\([^<]*\)<\/name>.*/\1 \2/p' \
         -e 's/.*<member refid="[^"]*" kind="\([a-z]*\)"><name>\([^<]*\)<\/name>.*/  \1 \2/p' out/xml/index.xml
}

# check NAME ENTITIES WARNINGS: documents NAME/m.f90 and compares.
check() {
  (
    cd "$1"
    printf 'INPUT = m.f90\nOUTPUT_DIRECTORY = out\nEXTRACT_ALL = YES\nEXTRACT_PRIVATE = YES\nGENERATE_HTML = NO\nGENERATE_LATEX = NO\nGENERATE_XML = YES\nQUIET = YES\nWARN_LOGFILE = warn.log\n' > Vezuzida
    run Vezuzida
    expect_eq "$1: status" 0 "$rc"
    expect_eq "$1: entities" "$2" "$(entities)"
    expect_eq "$1: warnings" "$3" "$(sed "s|^$PWD/||" warn.log | grep -v 'are not documented' | grep -v '^  parameter')"
  )
}

# A module of three procedures; each case damages one line of it.
three() {
  mkdir -p "$1"
  cat > "$1/m.f90"
}
procedures='module m
  function first
  function second
  function third
file m.f90'

# A misspelt or bracketed end line: the subroutine ends at the next head.
for slip in 'misspelt:end subroutne first' 'bracket:end (subroutine first'; do
  name=end_${slip%%:*}
  end=${slip#*:}
  three "$name" <<F
module m
contains
  !> First.
  subroutine first(a)
    integer, intent(in) :: a
  $end
  !> Second.
  subroutine second(c)
    integer, intent(in) :: c
  end subroutine second
  !> Third.
  function third(x) result(y)
    real, intent(in) :: x
    real :: y
    y = x
  end function third
end module m
F
  check "$name" "$procedures" "m.f90:4: Warning: the subroutine 'first' begun here has no end; it is closed at line 8"
done

# After "contains" only internal subprograms stand: an end statement there
# that cannot be read ends the subroutine around them, and the next one is
# the module's, not an internal one.
three host <<'F'
module m
contains
  subroutine first()
    call inner()
  contains
    subroutine inner()
    end subroutine inner
  end subroutne first
  subroutine second()
  end subroutine second
  function third()
  end function third
end module m
F
check host "$procedures" "m.f90:8: Warning: the end statement of the subroutine 'first' cannot be read; it ends it all the same"

# Words and brackets before a head's keyword are skipped.
three headnoise <<'F'
module m
contains
  FOO pure subroutine first(a)
    integer, intent(in) :: a
  end subroutine first
  pure{ subroutine second(c)
    integer, intent(in) :: c
  end subroutine second
  real(kind=8) function third(x)
    real, intent(in) :: x
    third = x
  end function third
end module m
F
check headnoise "$procedures" "m.f90:3: Warning: the text 'FOO pure' before 'subroutine' cannot be read; it is skipped
m.f90:6: Warning: the text 'pure{' before 'subroutine' cannot be read; it is skipped"

# A damaged "end type" or "contains" in types, brackets in an interface's
# statements, a misspelt "end module": the type, its bindings, the
# module's constant and the next unit stay what they are.
three types <<'F'
module m
  type :: t1
    integer :: a
  end type t1}
  integer, parameter :: c1 = 1
  type, public :: t2
    integer :: b
  contians
    procedure :: get_b
  end type t2
  interface {gen
    module procedure get_b
  }end interface gen
contains
  integer function get_b(self)
    class(t2), intent(in) :: self
    get_b = self%b
  end function get_b
end modle m
module n
  integer :: k
end module n
F
check types 'interface m::gen
  function get_b
module m
  variable c1
  function get_b
module n
  variable k
type m::t1
  variable a
type m::t2
  variable b
  function get_b
file m.f90' "m.f90:2: Warning: the type 't1' begun here has no end; it is closed at line 5
m.f90:9: Warning: the bindings of the type 't2' begin without 'contains'; read as bindings
m.f90:11: Warning: the text '{' before the name of the interface cannot be read; it is skipped
m.f90:13: Warning: the text '}' at the start of the line cannot be read; it is skipped
m.f90:1: Warning: the module 'm' begun here has no end; it is closed at line 20"

# A misspelt "module" or head keyword: the unit is the module its end
# statement names, and the subroutines, one of them an interface body,
# are read as such.
three keywords <<'F'
moule mm
  use iso_fortran_env
  integer :: v
  abstract interface
    sbroutine cb(x)
      integer, intent(in) :: x
    end subroutine cb
  end interface
contains
  subrutine first(a)
    integer, intent(in) :: a
  end subroutine first
end module mm
F
check keywords 'interface mm::cb
  function cb
module mm
  variable v
  function first
file m.f90' "m.f90:2: Warning: the unit begun here has no module statement; it is read as the module 'mm' its end statement names
m.f90:5: Warning: 'sbroutine' is read as 'subroutine'
m.f90:10: Warning: 'subrutine' is read as 'subroutine'"

# \defgroup or \page in a dummy argument's comment, before or after its
# declaration: the group or page takes the rest of that comment, the
# subroutine keeps its arguments and their documentation, and no local is
# a variable of the file.
for form in ahead behind; do
  mkdir -p "$form"
  if [ "$form" = ahead ]; then
    doc='    !> The a argument \defgroup gmut Mutated group
    !! More of the group.
    integer, intent(in) :: a'
  else
    doc='    integer, intent(in) :: a !< The a argument \defgroup gmut Mutated group
    !! More of the group.'
  fi
  cat > "$form/m.f90" <<F
!> Module m.
module m
contains
  !> First routine.
  subroutine first(a, b)
$doc
    !> The b argument.
    integer, intent(out) :: b
    integer :: tmp
    tmp = a
    b = tmp
  end subroutine first
end module m
F
  check "$form" 'module m
  function first
file m.f90
group gmut' ""
  (
    cd "$form/out/xml"
    grep_q -F '<title>Mutated group</title>' group__gmut.xml || fail "$form: the group's title"
    grep_q -F 'More of the group.' group__gmut.xml || fail "$form: the rest of the comment is not the group's"
    if grep -F -e 'First routine.' -e 'The a argument' group__gmut.xml; then fail "$form: the group took other text"; fi
    grep_q -F '<para>First routine. </para>' modulem.xml || fail "$form: first lost its brief"
    expect_eq "$form: documented arguments" 'a
b' "$(sed -n 's/.*<parametername direction="[a-z]*">\([a-z]*\)<.*/\1/p' modulem.xml)"
    grep_q -F '<para>The a argument</para>' modulem.xml || fail "$form: a lost its description"
  )
done

# A module or interface statement whose name a slip cut short or took:
# its end statement gives the name (without what a slip left after it), and
# the interface stays generic.
three cut_names <<'F'
module ma
  interface ge
    module procedure get_a
  end interface get
  interface
    module procedure put_a
  end interface put
  interface operator(+)
    module procedure add_a
  end interface operator(+)"
contains
  function add_a(x, y)
    integer, intent(in) :: x, y
    integer :: add_a
    add_a = x + y
  end function add_a
  subroutine get_a(x)
    integer, intent(out) :: x
  end subroutine get_a
  subroutine put_a(x)
    integer, intent(in) :: x
  end subroutine put_a
end module map
F
check cut_names 'interface map::get
  function get_a
module map
  function add_a
  function get_a
  function put_a
interface map::operator(+)
  function add_a
interface map::put
  function put_a
file m.f90' "m.f90:1: Warning: the name 'ma' of the module statement is cut short; it is read as 'map', the name its end statement gives
m.f90:2: Warning: the name 'ge' of the interface statement is cut short; it is read as 'get', the name its end statement gives
m.f90:5: Warning: the interface statement names no interface; it is read as 'put', the name its end statement gives"

# A type statement lost before the type's "contains": the type's end shows
# that the module's declarations go on, so the type and interface after it
# stay the module's.
three lost_type <<'F'
module m
  !> Visitor.
  contains
    procedure(visit), deferred :: visit
  end type visitor
  type :: key
    integer :: origin = 0
  end type key
  abstract interface
    subroutine visit(self)
      integer, intent(inout) :: self
    end subroutine visit
  end interface
contains
  subroutine accept(v)
    integer, intent(inout) :: v
  end subroutine accept
end module m
F
check lost_type 'type m::key
  variable origin
module m
  function accept
interface m::visit
  function visit
file m.f90' "m.f90:3: Warning: the 'contains' here is followed by the end of a type at line 5, whose type statement is lost; the module's declarations go on after it"

# Procedure lists continued with "&": one whose first line is lost, one with
# a stray quote, one continued onto its interface's end. Each interface
# keeps its procedures and nothing else.
three lists <<'F'
module m
  interface get
    module procedure get_a,  &
                     get_b
  end interface get
  interface put
                     put_b,  &
                     put_c
  end interface put
  interface set
    module procedure set_a,"  &
                     set_b
  end interface set
  interface del
    module procedure del_a,  &

  end interface del
end module m
F
check lists 'interface m::del
  function del_a
interface m::get
  function get_a
  function get_b
module m
interface m::put
  function put_b
  function put_c
interface m::set
  function set_a
  function set_b
file m.f90' "m.f90:7: Warning: the line holds names without a procedure statement; they are read as procedures the interface lists
m.f90:11: Warning: the quote in the procedure list cannot be read; it is skipped
m.f90:15: Warning: the procedure list runs into the end of its interface; the interface ends there"

# A submodule statement whose ")" and name are cut, and one whose name is
# cut short: each is the unit its end statement names, with what it holds.
three submodules <<'F'
module parent
  interface
    module subroutine s1()
    end subroutine s1
  end interface
end module parent
submodule(par
  integer :: k1
contains
  module procedure s1
  end procedure s1
end submodule child_one
submodule(parent) child_t
  integer :: k2
end submodule child_two
F
check submodules 'module child_one
  variable k1
  function s1
module child_two
  variable k2
module parent
interface parent::s1
  function s1
file m.f90' "m.f90:7: Warning: the module statement names no module; it is read as 'child_one', the name its end statement gives
m.f90:13: Warning: the name 'child_t' of the module statement is cut short; it is read as 'child_two', the name its end statement gives"

# A continued declaration whose "&" a slip took, in the middle of a value
# and after one: the lines after it are more of its entities.
three declarations <<'F'
module m
  character(len=*), parameter ::        &
      e1 = "first " // "message", &
      e2 = "second " //   &
           "message",     &
      e3 = "third",       &
      e4 = "fourth"
  integer, parameter ::  &
      n1 = 1,            &
      n2 = 2,
      n3 = 3,            &
      n4 = 4
  integer :: after
end module m
F
sed -i 's/^      e2 = "second " \/\/   &$/      e2 = "second/' declarations/m.f90
check declarations 'module m
  variable e1
  variable e2
  variable e3
  variable e4
  variable n1
  variable n2
  variable n3
  variable n4
  variable after
file m.f90' "m.f90:4: Warning: the declaration that ends here has lost its '&'; the line after it is read as more of its entities
m.f90:10: Warning: the declaration that ends here has lost its '&'; the line after it is read as more of its entities"

# A stray quote before or among a procedure statement's keywords: the
# names after them are still the interface's procedures.
three quoted_keywords <<'F'
module m
  interface get
    module procedure :: get_a
    module 'procedure :: get_b
  end interface get
  interface put
    "module procedure put_a
    module procedure put_b
  end interface put
  interface del
    module" procedure del_a
  end interface del
end module m
F
check quoted_keywords 'interface m::del
  function del_a
interface m::get
  function get_a
  function get_b
module m
interface m::put
  function put_a
  function put_b
file m.f90' "m.f90:4: Warning: the quote in the procedure statement cannot be read; it is skipped
m.f90:7: Warning: the quote in the procedure statement cannot be read; it is skipped
m.f90:11: Warning: the quote in the procedure statement cannot be read; it is skipped"

# A misspelt interface statement, generic, with bodies or abstract: the
# block is read as the interface it names, and its bodies stay in it.
three interface_keywords <<'F'
module m
  intrface get
    module procedure get_a
  end interface get
  interfce
    subroutine s(x)
      integer, intent(in) :: x
    end subroutine s
  end interface
  abstract intrface
    subroutine cb(x)
      integer, intent(in) :: x
    end subroutine cb
  end interface
  abstrct interface
    subroutine cb2(x)
      integer, intent(in) :: x
    end subroutine cb2
  end interface
  intrface operator(+)
    module procedure add_a
  end interface
  integer :: after
end module m
F
check interface_keywords 'interface m::cb
  function cb
interface m::cb2
  function cb2
interface m::get
  function get_a
module m
  variable after
interface m::operator(+)
  function add_a
interface m::s
  function s
file m.f90' "m.f90:2: Warning: 'intrface' is read as 'interface'
m.f90:5: Warning: 'interfce' is read as 'interface'
m.f90:10: Warning: 'abstract intrface' is read as 'abstract interface'
m.f90:15: Warning: 'abstrct interface' is read as 'abstract interface'
m.f90:20: Warning: 'intrface' is read as 'interface'"
