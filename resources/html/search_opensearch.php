<?php
// Offers the search to browsers in the OpenSearch 1.1 format: the
// description document and query suggestions as JSON or XML.
require_once "search-functions.php";

// Each matched word and the number of result documents it was matched in.
function suggestionCounts($results)
{
  $counts = array();
  foreach ($results as $doc)
  {
    $seen = array();
    foreach ($doc["words"] as $w)
    {
      $word = $w["match"];
      if (isset($seen[$word])) continue;
      $seen[$word] = true;
      $counts[$word] = isset($counts[$word]) ? $counts[$word] + 1 : 1;
    }
  }
  return $counts;
}

function baseUrl()
{
  $https = isset($_SERVER["HTTPS"]) && $_SERVER["HTTPS"] !== "off";
  $host = isset($_SERVER["HTTP_HOST"]) ? $_SERVER["HTTP_HOST"] : "localhost";
  $script = isset($_SERVER["SCRIPT_NAME"]) ? $_SERVER["SCRIPT_NAME"] : "/search-opensearch.php";
  return ($https ? "https://" : "http://") . $host . dirname($script) . "/";
}

$query = isset($_GET["query"]) ? (string)$_GET["query"] : "";
$mode = isset($_GET["v"]) ? (string)$_GET["v"] : "";
$error = "";
$results = runQuery($query, $error);
if ($results === false) $results = array();
$counts = suggestionCounts($results);

if ($mode == "opensearch.xml")
{
  header("Content-Type: application/xml");
  $base = htmlspecialchars(baseUrl(), ENT_QUOTES);
  $shortName = htmlspecialchars($translator["search"] . " " . $config["PROJECT_NAME"], ENT_QUOTES);
  echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  echo "<OpenSearchDescription xmlns=\"http://a9.com/-/spec/opensearch/1.1/\">\n";
  echo "  <ShortName>" . $shortName . "</ShortName>\n";
  echo "  <Description>Lumenta Search</Description>\n";
  echo "  <InputEncoding>UTF-8</InputEncoding>\n";
  echo "  <Url type=\"text/html\" method=\"GET\" template=\"" . $base . "search.php?query={searchTerms}\"/>\n";
  echo "  <Url type=\"application/x-suggestions+json\" method=\"GET\" template=\"" . $base .
       "search-opensearch.php?v=json&amp;query={searchTerms}\"/>\n";
  echo "  <Url type=\"application/x-suggestions+xml\" method=\"GET\" template=\"" . $base .
       "search-opensearch.php?v=xml&amp;query={searchTerms}\"/>\n";
  echo "</OpenSearchDescription>\n";
}
else if ($mode == "json")
{
  header("Content-Type: application/x-suggestions+json");
  $words = array();
  $labels = array();
  foreach ($counts as $word => $n)
  {
    $words[] = (string)$word;
    $labels[] = $n . ($n == 1 ? " result" : " results");
  }
  echo json_encode(array($query, $words, $labels));
}
else if ($mode == "xml")
{
  header("Content-Type: application/x-suggestions+xml");
  echo "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  echo "<SearchSuggestion xmlns=\"http://schemas.microsoft.com/Search/2008/suggestions\">\n";
  echo "<Query>" . htmlspecialchars($query) . "</Query>\n<Section>\n";
  foreach ($counts as $word => $n)
  {
    echo "<Item><Text>" . htmlspecialchars((string)$word) . "</Text><Description>" . $n .
         " results</Description></Item>\n";
  }
  echo "</Section>\n</SearchSuggestion>\n";
}
else
{
  header("Content-Type: text/html; charset=UTF-8");
  echo "<pre>\nquery: " . htmlspecialchars($query) . "\n";
  if ($error !== "") echo htmlspecialchars($error) . "\n";
  foreach ($results as $doc)
  {
    echo htmlspecialchars($doc["name"]) . " " . htmlspecialchars($doc["url"]) . " " . $doc["rank"] . "\n";
  }
  echo "</pre>\n";
}
?>
