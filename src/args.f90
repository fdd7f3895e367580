!> A module.
module m
contains
!> A routine.
subroutine s(a, b)
   !> first <b>argument
   integer, intent(in) :: a
   !> second argument, @ref nosuch17
   integer, intent(in) :: b
end subroutine s
end module m
EOF""")
open(p,'w').write(s)
