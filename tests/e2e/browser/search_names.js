// node search_names.js BASE_URL CHROMIUM PAGE TEXT=TARGET...
// Types each TEXT into the search box of PAGE, served at BASE_URL, and
// expects a shown result linking to TARGET. Prints every failure and
// script error; exit status 0 only when there were none.
'use strict';
const { fail, withTab } = require('./session');

const [base, chromium, page, ...cases] = process.argv.slice(2);

async function shownLinks(frame) {
  return frame.evaluate(() => [...document.querySelectorAll('.SRResult')]
    .filter(r => r.style.display !== 'none')
    .map(r => r.querySelector('a.SRSymbol').getAttribute('href')));
}

async function search(tab, text, target) {
  await tab.goto(base + '/' + page, { waitUntil: 'load' });
  await tab.click('#MSearchField');
  await tab.type('#MSearchField', text, { delay: 30 });
  // The results frame settles on the letter page of the text, or on the
  // page saying there is no match.
  let links = null;
  for (let i = 0; i < 100 && links === null; i++) {
    await new Promise(r => setTimeout(r, 50));
    const f = tab.frames().find(x => x.name() === 'MSearchResults');
    if (!f || !/search\/(all_|nomatches)/.test(f.url())) continue;
    try {
      const l = await shownLinks(f);
      if (l.some(h => h.endsWith(target)) || i > 60) links = l;
    } catch (e) { /* the frame is still loading */ }
  }
  if (links === null || !links.some(h => h.endsWith(target)))
    fail('search: ' + text + ' shows no link to ' + target + ' (shown: ' + JSON.stringify(links) + ')');
}

withTab(chromium, async tab => {
  for (const c of cases) {
    const at = c.lastIndexOf('=');
    await search(tab, c.slice(0, at), c.slice(at + 1));
  }
});
