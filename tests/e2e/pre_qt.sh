# Qt shapes: a Q_PROPERTY is located at the line it stands on, and a
# QT_CONFIG test of a feature nobody defined reports the division by zero
# it is, naming the macro, and leaves its section out.
mkdir -p src
cat > src/q.h <<'H'
#define QT_CONFIG(f) (1/QT_FEATURE_##f == 1)
#define QT_FEATURE_here 1
#if QT_CONFIG(missing)
int without_feature;
#endif
#if QT_CONFIG(here)
int with_feature;
#endif
/** A widget. */
class Q {
  /// the value
  Q_PROPERTY(int value READ value WRITE setValue)
public:
  int value() const;
};
H
printf 'INPUT = src\nOUTPUT_DIRECTORY = out\nGENERATE_LATEX = NO\nGENERATE_HTML = NO\nGENERATE_XML = YES\nEXTRACT_ALL = YES\nQUIET = YES\nMACRO_EXPANSION = YES\n' > Vezuzida
run Vezuzida
expect_eq "status" 0 "$rc"
expect_eq "location of the property" 'line="12" bodystart="12"' \
  "$(sed -n '/<memberdef kind="property"/,/<\/memberdef>/p' out/xml/classQ.xml | grep -o ' line="[0-9]*"\| bodystart="[0-9]*"' | tr -d '\n' | sed 's/^ //')"
expect_eq "messages" "$PWD/src/q.h:3: Warning: preprocessing issue while doing constant expression evaluation: division by zero (the undefined macro QT_FEATURE_missing counts as 0)" "$(cat err.txt)"
expect_eq "variables" "with_feature " \
  "$(sed -n '/<memberdef kind="variable"/,/<\/memberdef>/p' out/xml/q_8h.xml | grep -o '<name>[^<]*' | sed 's/<name>//' | tr '\n' ' ')"
