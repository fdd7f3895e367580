# The library fixture once per output language (HTML only): class page and
# class list titles, the footer's day and month names, the update warning
# as the only message, well-formed pages, and none of the English fixed
# texts the language translates; then the RTF code page, the RTF font
# character set and the LaTeX language lines of every language.

cp -r "$FIXTURES/library/src" src

# The keys that select a translation, from the program's language table;
# every one of them needs its expectations below, and no others.
table="$FIXTURES/../../src/translator/languages.cmake"
mapfile -t keys < <(awk '/^lumenta_language\(/ { sub(/^lumenta_language\(/, ""); if ($2 != "-") print $1 }' "$table")
[ "${#keys[@]}" -gt 0 ] || fail "no keys read from $table"
# in_order NAME ENTRY...: the entries (key|...) in the order of the keys,
# failing on a key without one and an entry without its key.
in_order() {
  local name=$1 key entry found
  shift
  # grep reads the whole list: with -q it may stop at the match, and the
  # printf still writing then fails the pipeline on a broken pipe
  for entry in "$@"; do
    printf '%s\n' "${keys[@]}" | grep -xF "${entry%%|*}" > /dev/null || fail "$name: ${entry%%|*} is not a key of the table"
  done
  for key in "${keys[@]}"; do
    found=
    for entry in "$@"; do
      [ "${entry%%|*}" = "$key" ] && { found=$entry; break; }
    done
    [ -n "$found" ] || fail "$name: no expectations for $key"
    printf '%s\n' "$found"
  done
}

# key | release it is behind (empty: none) | class page title | class list title |
# day names Monday first | month names January first
langs=(
  "english||geo::Circle Class Reference|Class List|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "turkish|1.7.5|geo::Circle Sınıf Referans|Sınıf Listesi|Pzt Sal Çar Per Cma Cmt Pzr|Oca Şub Mar Nis May Haz Tem Ağu Eyl Ekm Kas Ara"
  "vietnamese|1.6.0|geo::Circle Class Tham chiếu|Danh mục các Class|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "macedonian|1.6.0|geo::Circle Класа Повикување|Список на Класи|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "persian|1.7.5|geo::Circle مرجع کلاس|ليست کلاس ها |دوشنبه سه‌شنبه چهارشنبه پنجشنبه جمعه شنبه یکشنبه|ژانویه فوریه مارس آوریل می جون جولای آگوست سپتامبر اکتبر نوامبر دسامبر"
  "farsi|1.7.5|geo::Circle مرجع کلاس|ليست کلاس ها |دوشنبه سه‌شنبه چهارشنبه پنجشنبه جمعه شنبه یکشنبه|ژانویه فوریه مارس آوریل می جون جولای آگوست سپتامبر اکتبر نوامبر دسامبر"
  "hungarian|1.4.6|geo::Circle osztályreferencia|Osztálylista|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "serbian|1.6.0|Dokumentacija klase geo::Circle|Spisak klasa|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "serbian-cyrilic|1.6.0|Dokumentacija klase geo::Circle|Spisak klasa|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "german|1.8.2|geo::Circle Klassenreferenz|Auflistung der Klassen|Mon Die Mit Don Fre Sam Son|Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"
  "czech|1.8.2|Dokumentace třídy geo::Circle|Seznam tříd|po út st čt pá so ne|led úno bře dub kvě čer čec srp zář říj lis pro"
  "russian|1.7.5|Класс geo::Circle|Классы|Пн Вт Ср Чт Пт Сб Вс|Янв Фев Мар Апр Май Июн Июл Авг Сен Окт Ноя Дек"
  "chinese|1.8.2|geo::Circle类 参考|类列表|星期一 星期二 星期三 星期四 星期五 星期六 星期日|一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月"
  "chinese-traditional|1.8.0|geo::Circle 類別 參考文件|複合列表|星期一 星期二 星期三 星期四 星期五 星期六 星期日|年1月 年2月 年3月 年4月 年5月 年6月 年7月 年8月 年9月 年10月 年11月 年12月"
  "french|1.8.0|Référence de la classe geo::Circle|Liste des classes|Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche|Janvier Février Mars Avril Mai Juin Juillet Août Septembre Octobre Novembre Décembre"
  "spanish|1.8.2|Referencia de la Clase geo::Circle|Lista de clases|Lunes Martes Miércoles Jueves Viernes Sábado Domingo|Enero Febrero Marzo Abril Mayo Junio Julio Agosto Septiembre Octubre Noviembre Diciembre"
  "arabic|1.4.6|geo::Circle Class Reference|قائمة الفئات|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "afrikaans|1.6.0|geo::Circle klas Verwysing|Klas Lys|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "lithuanian|1.4.6|geo::Circle Klasė|Klasės|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "catalan|1.8.0|Referència de la Classe geo::Circle|Llista de Classes|Dl Dt Dc Dj Dv Ds Dg|Gen Feb Mar Abr Mai Jun Jul Ago Sep Oct Nov Dec"
  "italian|1.8.2|Riferimenti per la classe geo::Circle|Elenco dei tipi composti|Lun Mar Mer Gio Ven Sab Dom|Gen Feb Mar Apr Mag Giu Lug Ago Set Ott Nov Dic"
  "dutch|1.8.2|geo::Circle Class Referentie|Klasse Lijst|Ma Di Wo Do Vr Za Zo|Jan Feb Maa Apr Mei Jun Jul Aug Sep Okt Nov Dec"
  "danish|1.8.0|geo::Circle Klasse-reference|Oversigt over sammensatte typer|Man Tir Ons Tor Fre Lør Søn|Jan Feb Mar Apr Maj Jun Jul Aug Sep Okt Nov Dec"
  "brazilian|1.8.0|Referência da Classe geo::Circle|Lista de Componentes|Segunda Terça Quarta Quinta Sexta Sábado Domingo|Janeiro Fevereiro Março Abril Maio Junho Julho Agosto Setembro Outubro Novembro Dezembro"
  "portuguese|1.8.0|Referência à classe geo::Circle|Lista de componentes|Segunda Terça Quarta Quinta Sexta Sábado Domingo|Janeiro Fevereiro Março Abril Maio Junho Julho Agosto Setembro Outubro Novembro Dezembro"
  "japanese|1.6.0|クラス geo::Circle|構成|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "japanese-en||geo::Circle Class Reference|Class List|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "korean|1.7.5|geo::Circle 클래스 참조|클래스 목록|월 화 수 목 금 토 일|1월 2월 3월 4월 5월 6월 7월 8월 9월 10월 11월 12월"
  "korean-en||geo::Circle Class Reference|Class List|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "finnish|1.6.0|geo::Circle luokkareferenssi|Luokkalista|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "esperanto|1.8.2|Referenco de la klaso geo::Circle|Klasaro|lundo mardo merkredo ĵaŭdo vendredo sabato dimanĉo|Januaro Februaro Marto Aprilo Majo Junio Julio Aŭgusto Septembro Oktobro Novembro Decembro"
  "indonesian|1.8.0|Referensi Kelas geo::Circle|Daftar Kelas|Senin Selasa Rabu Kamis Jumat Sabtu Minggu|Januari Februari Maret April Mei Juni Juli Agustus September Oktober November Desember"
  "armenian|1.8.0|geo::Circle Դաս|Դասերի ցուցակ|Երկուշաբթի, Երեքշաբթի, Չորեքշաբթի, Հինգշաբթի, Ուրբաթ, Շաբաթ, Կիրակի,|Հունվարի Փետրվարի Մարտի Ապրրիլի Մայիսի Հունիսի Հուլիսի Օգոստոսի Սեպտեմբերի Հոկտեբմերի Նոյեմբերի Դեկտեմբերի"
  "slovak||Dokumentácia triedy geo::Circle|Zoznam tried|po ut st št pi so ne|jan feb mar apr máj jún júl aug sep okt nov dec"
  "ukrainian|1.8.2|Клас geo::Circle|Класи|Понеділок Вівторок Середа Четвер П'ятниця Субота Неділя|січня лютого березня квітня травня червня липня серпня вересня жотня листопада грудня"
  "greek|1.8.2|Αναφορά Κλάσης geo::Circle|Λίστα Κλάσεων|Δευ Τρι Τετ Πεμ Παρ Σαβ Κυρ|Ιαν Φεβ Μαρ Απρ Μαι Ιουν Ιουλ Αυγ Σεπ Οκτ Νοε Δεκ"
  "polish|1.8.2|Dokumentacja klasy geo::Circle|Lista klas|Pn Wt Śr Cz Pt So N|sty lut mar kwi maj cze lip sie wrz paź lis gru"
  "croatian|1.8.2|Opis klase geo::Circle|Sve klase|Pon Uto Sri Čet Pet Sub Ned|Sje Velj Ožu Tra Svi Lip Srp Kol Ruj Lis Stu Pro"
  "slovene|1.4.6| Razred geo::Circle|kratek opis razredov|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "romanian||Referinţă la clasa geo::Circle|Lista Claselor|Luni Marți Miercuri Joi Vineri Sâmbătă Duminică|Ian Feb Mar Apr Mai Iun Iul Aug Sep Oct Noi Dec"
  "norwegian|1.4.6|geo::Circle Klasse Referanse|Klasseliste|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
  "swedish|1.6.0|geo::Circle klassreferens|Sammansatt klasslista|Mon Tue Wed Thu Fri Sat Sun|Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"
)

# English fixed texts that reach the pages: release group | text.  A
# language translates every group before the release it is behind.
english_texts=(
  "base|Class List" "base|File List" "base|Detailed Description" "base|List of all members"
  "base|Public Member Functions" "base|Member Function Documentation" "base|Class Hierarchy"
  "base|Namespace List" "base|Generated on" "base|Class Members" "base|File Members"
  "base|Namespace Members" "base|Go to the source code of this file." "base|File Reference"
  "base|Namespace Reference" "1.6.0|Loading..." "1.6.0|Searching..."
)

# Texts a language keeps in English on purpose, translation | text.
english_kept=(
  "arabic|Generated on" "arabic|File Reference" "arabic|Namespace Reference"
  "arabic|Public Member Functions" "arabic|Namespace Members"
)

in_order langs "${langs[@]}" >langs.txt
mapfile -t langs <langs.txt
for entry in "${langs[@]}"; do
  IFS='|' read -r key behind title list days months <<<"$entry"
  out="out-$key"
  { cat "$FIXTURES/library/Vezuzida"
    printf 'OUTPUT_DIRECTORY = %s\nOUTPUT_LANGUAGE = %s\nHTML_TIMESTAMP = YES\n' "$out" "$key"; } > "Vezuzida-$key"
  before=$(date '+%u %m')
  run "Vezuzida-$key"
  after=$(date '+%u %m')
  expect_eq "$key status" 0 "$rc"
  id=$key
  [ "$key" = farsi ] && id=persian
  [ "$key" = serbian-cyrilic ] && id=serbian
  [ "$key" = brazilian ] && id=brazil
  if [ -n "$behind" ]; then
    expected=$(printf 'Warning: The selected output language "%s" has not been updated\nsince release %s.  As a result some sentences may appear in English.\n' "$id" "$behind")
  else
    expected=""
  fi
  expect_eq "$key messages" "$expected" "$(cat err.txt)"
  html="$out/html"
  grep -qF "<title>Tide: $title</title>" "$html/classgeo_1_1Circle.html" || fail "$key class page title"
  grep -qF "<title>Tide: $list</title>" "$html/annotated.html" || fail "$key class list title"

  footer=$(grep -A1 'class="footer"' "$html/annotated.html" | head -n 2)
  if [ "$before" = "$after" ]; then # not across midnight
    read -r dow month <<<"$before"
    read -r -a dayNames <<<"$days"
    read -r -a monthNames <<<"$months"
    day=${dayNames[$((dow - 1))]}
    mon=${monthNames[$((10#$month - 1))]}
    grep -qF "$day" <<<"$footer" || fail "$key footer lacks the day $day: $footer"
    grep -qF "$mon" <<<"$footer" || fail "$key footer lacks the month $mon: $footer"
  fi
  if [ "$id" = persian ]; then
    grep -qF '<div dir="rtl">' <<<"$footer" || fail "persian footer is not right to left"
    date_text=$(sed -n 's/.*<div dir="rtl">\(.*\)<\/div>.*/\1/p' <<<"$footer")
    [ -n "$date_text" ] || fail "persian footer sentence not found: $footer"
    grep -q '[0-9]' <<<"$date_text" && fail "ASCII digit in the persian date: $date_text"
  fi
  if [ "$key" = danish ]; then
    grep -qE 'Genereret .* for Tide af' <<<"$footer" || fail "danish footer sentence: $footer"
  fi
  if [ "$key" = german ]; then
    grep -qE 'Erzeugt am .* für Tide von' <<<"$footer" || fail "german footer sentence: $footer"
  fi
  if [ "$key" = esperanto ]; then
    grep -qE 'Generita la .* por Tide de' <<<"$footer" || fail "esperanto footer sentence: $footer"
  fi
  if [ "$key" = swedish ]; then
    grep -qE 'Skapad .* för Tide av' <<<"$footer" || fail "swedish footer sentence: $footer"
  fi
  if [ "$key" = slovak ]; then
    grep -qE 'Generované .* pre projekt Tide programom' <<<"$footer" || fail "slovak footer sentence: $footer"
  fi

  if [ "$id" = afrikaans ]; then
    grep -qF "<title>Tide: Leër Lys</title>" "$html/files.html" || fail "afrikaans file list title"
    grep -rlF --include='*.html' --include='*.js' 'euml;' "$html" >found.txt && fail "afrikaans entity in $(head -n 1 found.txt)"
  fi

  case "$key" in italian|dutch|danish|brazilian|portuguese)
    grep -rlE --include='*.html' '<title>[^<]*&amp;[a-zA-Z]+;' "$html" >found.txt && fail "$key title with an escaped entity in $(head -n 1 found.txt)";;
  esac
  if [ "$id" = dutch ]; then
    grep -qF "<title>Tide: Klasse Hiërarchie</title>" "$html/hierarchy.html" || fail "dutch hierarchy title"
    grep -rlE --include='*.html' --include='*.js' '&(amp;)?[ei]uml;' "$html" >found.txt && fail "dutch entity in $(head -n 1 found.txt)"
  fi

  python3 "$FIXTURES/check_site.py" "$html" >check.txt || fail "$key pages: $(head -n 5 check.txt)"

  for t in "${english_texts[@]}"; do
    IFS='|' read -r group text <<<"$t"
    if [ "$key" = english ] || [ "${key%-en}" != "$key" ]; then # the English variants are English
      grep -rqwF --include='*.html' --include='*.js' "$text" "$html" || fail "english run lacks $text"
      continue
    fi
    # Texts of the release the language is behind, and later, stay English.
    [ "$group" != base ] && [ "$(printf '%s\n%s\n' "$group" "$behind" | sort -V | head -n 1)" = "$behind" ] && continue
    printf '%s\n' "${english_kept[@]}" | grep -xF "$id|$text" > /dev/null && continue
    if grep -rlwF --include='*.html' --include='*.js' "$text" "$html" >found.txt; then
      fail "$key run shows the English \"$text\" in $(head -n 1 found.txt)"
    fi
  done
done

# The RTF prologue's code page (\ansicpg) and the character set of its first
# font, and the LaTeX lines between "% NLS support packages" and the font
# selection (joined by ";"), from a run of a one-file project per language.
# key | code page | font charset | LaTeX lines
encodings=(
  "english|1252|0|" "afrikaans|1252|0|" "arabic|1256|178|" "persian|1256|178|" "farsi|1256|178|"
  "turkish|1254|162|" "vietnamese|1258|163|" "chinese|936|134|" "chinese-traditional|950|136|"
  "japanese|932|128|" "japanese-en|932|128|"
  "korean|949|129|\usepackage{hfont}" "korean-en|949|129|\usepackage{hfont}"
  "armenian|armscii-8|0|\usepackage[latin]{armtex}" "esperanto||1|\usepackage[esperanto]{babel}"
  "dutch|1252|0|\usepackage[dutch]{babel}" "swedish|1252|0|\usepackage[swedish]{babel}"
  "french|1252|0|\usepackage[french]{babel}" "indonesian|1252|0|\usepackage[bahasa]{babel}"
  "italian|1252|0|\usepackage[italian]{babel}" "german|1252|0|\usepackage[ngerman]{babel}"
  "spanish|1252|0|\usepackage[spanish]{babel}" "finnish|1252|0|\usepackage[finnish]{babel}"
  "portuguese|1252|0|\usepackage[portuguese]{babel}" "brazilian|1252|0|\usepackage[brazil]{babel}"
  "catalan|1252|0|\usepackage[catalan]{babel}"
  "norwegian|1252|0|\usepackage[norwegian]{babel};\usepackage[T1]{fontenc}"
  "danish|1252|0|\usepackage[danish]{babel};\usepackage[T1]{fontenc}"
  "czech|1250|238|\usepackage[T2A]{fontenc};\usepackage[czech]{babel}"
  "slovak|1250|238|\usepackage[slovak]{babel}" "croatian|1250|238|\usepackage[croatian]{babel}"
  "polish|1250|238|\usepackage{polski};\usepackage[T1]{fontenc}"
  "hungarian|1250|238|\usepackage[T2A]{fontenc};\usepackage[magyar]{babel}"
  "romanian|1250|238|\usepackage[romanian]{babel}"
  "slovene|1250|238|\usepackage[slovene]{babel};\usepackage[T1]{fontenc}"
  "serbian|1250|238|\usepackage[serbian]{babel}" "serbian-cyrilic|1250|238|\usepackage[serbian]{babel}"
  "russian|1251|204|\usepackage[T2A]{fontenc};\usepackage[russian]{babel}"
  "ukrainian|1251|204|\usepackage[T2A]{fontenc};\usepackage[ukrainian]{babel}"
  "macedonian|1251|204|\usepackage[macedonian]{babel}"
  "greek|1253|161|\usepackage[greek,english]{babel}"
  "lithuanian|1257|186|\usepackage[T2A]{fontenc};\usepackage[lithuanian]{babel}"
)
in_order encodings "${encodings[@]}" >encodings.txt
mapfile -t encodings <encodings.txt
mkdir enc && cd enc
printf '/** A documented variable. */\nint a;\n' > a.h
for entry in "${encodings[@]}"; do
  IFS='|' read -r key codepage charset latex <<<"$entry"
  rm -rf rtf latex
  printf 'INPUT = a.h\nGENERATE_HTML = NO\nGENERATE_LATEX = YES\nGENERATE_RTF = YES\nQUIET = YES\nOUTPUT_LANGUAGE = %s\n' "$key" > Vezuzida
  run Vezuzida
  expect_eq "$key RTF and LaTeX status" 0 "$rc"
  prologue=$(head -n 1 rtf/refman.rtf)
  got=$(sed -n 's/^{\\rtf1\\ansi\\ansicpg\([^\\]*\)\\uc1 .*/\1/p' <<<"$prologue")
  expect_eq "$key RTF code page" "$codepage" "$got"
  got=$(grep -o '\\f0\\froman\\fcharset[0-9]*' rtf/refman.rtf | head -n 1 | grep -o '[0-9]*$')
  expect_eq "$key RTF font charset" "$charset" "$got"
  got=$(sed -n '/^% NLS support packages$/,/^\(% Font selection\)\{0,1\}$/p' latex/refman.tex |
        sed '1d;$d' | paste -sd ';')
  expect_eq "$key LaTeX language lines" "$latex" "$got"
done

