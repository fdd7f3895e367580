<?php
// Answers a query of the search box against the index file search/search.idx
// that lumenta wrote beside this script.
require_once "search-config.php";

function searchIndexFile()
{
  return dirname(__FILE__) . "/search/search.idx";
}

function readInt($file)
{
  $bytes = fread($file, 4);
  if ($bytes === false || strlen($bytes) < 4) return 0;
  $value = unpack("N", $bytes);
  return $value[1];
}

function readString($file)
{
  $s = "";
  while (($c = fgetc($file)) !== false && $c !== "\0") $s .= $c;
  return $s;
}

// The index words that begin with $word and the documents holding them,
// each document with its rank for this word.
function searchWord($file, $word)
{
  $docs = array();
  if (strlen($word) < 2) return $docs;
  fseek($file, 4 + (ord($word[0]) * 256 + ord($word[1])) * 4);
  $bucket = readInt($file);
  if ($bucket == 0) return $docs;
  fseek($file, $bucket);
  $matches = array();
  while (($w = readString($file)) !== "")
  {
    $statOffset = readInt($file);
    if (strncmp($w, $word, strlen($word)) == 0)
    {
      $matches[] = array("word" => $w, "offset" => $statOffset, "weight" => ($w === $word ? 2 : 1));
    }
  }
  $entries = array();
  $hi = 0; $freqHi = 0; $freqLo = 0;
  foreach ($matches as $m)
  {
    fseek($file, $m["offset"]);
    $count = readInt($file);
    for ($i = 0; $i < $count; $i++)
    {
      $docOffset = readInt($file);
      $v = readInt($file);
      $entries[] = array("doc" => $docOffset, "v" => $v, "w" => $m["weight"], "match" => $m["word"]);
      if ($v & 1) { $hi++; $freqHi += $v * $m["weight"]; }
      else        { $freqLo += $v * $m["weight"]; }
    }
  }
  $total = ($hi + 1) * $freqLo + $freqHi;
  foreach ($entries as $e)
  {
    $base = ($e["v"] >> 1) * $e["w"];
    $rank = $total > 0 ? (($e["v"] & 1) ? ($base + $freqLo) / $total : $base / $total) : 0;
    fseek($file, $e["doc"]);
    $name = readString($file);
    $url = readString($file);
    $docs[] = array("name" => $name, "url" => $url, "rank" => $rank,
                    "word" => $word, "match" => $e["match"], "freq" => $e["v"] >> 1);
  }
  return $docs;
}

function compareRank($a, $b)
{
  if ($a["rank"] == $b["rank"]) return 0;
  return ($a["rank"] > $b["rank"]) ? -1 : 1;
}

// The documents matching the query, best first; false and a message when
// the index cannot be used.
function runQuery($query, &$error)
{
  $error = "";
  if (version_compare(PHP_VERSION, "4.1.0") < 0)
  {
    $error = "Error: PHP version 4.1.0 or above required!";
    return false;
  }
  $file = @fopen(searchIndexFile(), "rb");
  if (!$file)
  {
    $error = "Error: Search index file could NOT be opened!";
    return false;
  }
  if (fread($file, 4) !== "LUMS")
  {
    fclose($file);
    $error = "Error: Header of index file is invalid!";
    return false;
  }
  $required = array();
  $forbidden = array();
  $words = array();
  foreach (preg_split("/ +/", trim($query)) as $w)
  {
    $w = strtolower($w);
    if ($w === "") continue;
    if ($w[0] == "+") { $w = substr($w, 1); $required[$w] = true; }
    else if ($w[0] == "-") { $w = substr($w, 1); $forbidden[$w] = true; }
    if ($w !== "") $words[$w] = true;
  }
  $byUrl = array();
  $found = array();
  foreach (array_keys($words) as $w)
  {
    foreach (searchWord($file, (string)$w) as $d)
    {
      $url = $d["url"];
      if (!isset($byUrl[$url]))
      {
        $byUrl[$url] = array("name" => $d["name"], "url" => $url, "rank" => 0, "words" => array());
      }
      $byUrl[$url]["rank"] += $d["rank"];
      $byUrl[$url]["words"][] = array("word" => $d["word"], "match" => $d["match"], "freq" => $d["freq"]);
      $found[$url][$d["word"]] = true;
    }
  }
  fclose($file);
  $results = array();
  foreach ($byUrl as $url => $doc)
  {
    $ok = true;
    foreach (array_keys($required) as $w) if (!isset($found[$url][$w])) $ok = false;
    foreach (array_keys($forbidden) as $w) if (isset($found[$url][$w])) $ok = false;
    if ($ok) $results[] = $doc;
  }
  usort($results, "compareRank");
  return $results;
}

function endForm($value)
{
  global $config, $translator;
  if (!$config["DISABLE_INDEX"])
  {
    echo "            <input type=\"text\" id=\"MSearchField\" name=\"query\" value=\"" .
         htmlspecialchars($value, ENT_QUOTES) . "\" size=\"20\" accesskey=\"S\" " .
         "onfocus=\"searchBox.OnSearchFieldFocus(true)\" onblur=\"searchBox.OnSearchFieldFocus(false)\"/>\n";
    echo "            </form>\n          </div><div class=\"right\"></div>\n        </div>\n";
    echo "      </li>\n    </ul>\n  </div>\n</div>\n";
  }
  if ($config["GENERATE_TREEVIEW"]) echo $translator["split_bar"];
}

function reportResults($results, $error)
{
  global $translator;
  echo "<div class=\"header\">\n  <div class=\"headertitle\">\n";
  echo "    <div class=\"title\">" . $translator["search_results_title"] . "</div>\n";
  echo "  </div>\n</div>\n<div class=\"searchresults\">\n";
  if ($error !== "")
  {
    echo "<p>" . htmlspecialchars($error) . "</p>\n</div>\n";
    return;
  }
  $n = count($results);
  $texts = $translator["search_results"];
  $text = $n == 0 ? $texts[0] : ($n == 1 ? $texts[1] : str_replace('$num', (string)$n, $texts[2]));
  echo "<table>\n<tr><td colspan=\"2\">" . $text . "</td></tr>\n";
  $i = 0;
  foreach ($results as $doc)
  {
    $i++;
    echo "<tr class=\"searchresult\"><td align=\"right\">" . $i . ".</td><td><a class=\"el\" href=\"" .
         htmlspecialchars($doc["url"], ENT_QUOTES) . "\">" . htmlspecialchars($doc["name"]) . "</a></td></tr>\n";
    echo "<tr><td></td><td class=\"tiny\">" . $translator["search_matches"] . " ";
    foreach ($doc["words"] as $w)
    {
      $rest = substr($w["match"], strlen($w["word"]));
      echo "<span class=\"hl\">" . htmlspecialchars($w["word"]) . "</span>" . htmlspecialchars((string)$rest) .
           " (" . $w["freq"] . ") ";
    }
    echo "</td></tr>\n";
  }
  echo "</table>\n</div>\n";
}

function main()
{
  $query = isset($_GET["query"]) ? (string)$_GET["query"] : "";
  $error = "";
  $results = runQuery($query, $error);
  endForm(preg_replace("/[^a-zA-Z0-9\\-_\\.]/", " ", $query));
  reportResults($results === false ? array() : $results, $error);
  echo "</body></html>";
}
?>
