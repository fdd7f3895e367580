// node library.js BASE_URL CHROMIUM SCREENSHOT
// Drives the fixture library's pages, served at BASE_URL, as a reader
// would: the navigation tree shows the current class and opens a folder on
// a click, the search box finds a class by a prefix of its name and its
// result opens the class page, whose inherited members and the class
// list's folders open and close. Saves a screenshot of the class page. Prints
// every failure and script error; exit status 0 only when there were none.
'use strict';
const { fail, withTab } = require('./session');

const [base, chromium, screenshot] = process.argv.slice(2);

// Resolves to the first non-null result of fn in the page, or null after ms.
async function poll(frame, fn, arg, ms = 5000) {
  try {
    const h = await frame.waitForFunction(fn, { timeout: ms, polling: 50 }, arg);
    return await h.jsonValue();
  } catch (e) {
    return null;
  }
}

async function checkTree(tab, current) {
  const selected = await poll(tab, () => {
    const s = document.querySelector('#nav-tree-contents .item.selected');
    return s && s.textContent.trim();
  });
  if (selected !== current) fail('tree: selected item ' + JSON.stringify(selected) + ', expected ' + current);
  // Open the folder of the groups with a click on its arrow.
  const arrow = await tab.evaluateHandle(() => {
    for (const item of document.querySelectorAll('#nav-tree-contents .item')) {
      const label = item.querySelector('.label');
      if (label && label.textContent.trim() === 'Modules') return item.querySelector('a[href^="javascript"]');
    }
    return null;
  });
  if (!arrow.asElement()) return fail('tree: no folder arrow for Modules');
  await arrow.asElement().click();
  const shown = await poll(tab, () => {
    for (const item of document.querySelectorAll('#nav-tree-contents .item')) {
      const label = item.querySelector('.label');
      if (!label || label.textContent.trim() !== 'Modules') continue;
      const ul = item.parentNode.querySelector('ul.children_ul');
      if (!ul || ul.style.display === 'none') return null;
      const names = [...ul.querySelectorAll(':scope > li > .item .label')].map(l => l.textContent.trim());
      return names.length ? names.join('|') : null;
    }
    return null;
  });
  if (shown !== 'Geometry|Utilities|Storage') fail('tree: Modules opened to ' + JSON.stringify(shown));
}

async function search(tab, prefix, target) {
  await tab.click('#MSearchField');
  await tab.type('#MSearchField', prefix, { delay: 30 });
  const frame = await (async () => {
    for (let i = 0; i < 100; i++) {
      const f = tab.frames().find(x => x.name() === 'MSearchResults' && /search\/all_/.test(x.url()));
      if (f) return f;
      await new Promise(r => setTimeout(r, 50));
    }
    return null;
  })();
  if (!frame) return fail('search: no results window for ' + prefix);
  const href = await poll(frame, t => {
    for (const a of document.querySelectorAll('.SRResult a.SRSymbol')) {
      const row = a.closest('.SRResult');
      if (row.style.display !== 'none' && a.getAttribute('href').endsWith(t)) return a.getAttribute('href');
    }
    return null;
  }, target);
  if (!href) {
    const shown = await frame.evaluate(() => [...document.querySelectorAll('.SRResult')]
      .filter(r => r.style.display !== 'none').map(r => r.textContent.trim()).join(' | '));
    return fail('search: ' + prefix + ' shows no link to ' + target + ' (shown: ' + shown + ')');
  }
  await Promise.all([tab.waitForNavigation({ waitUntil: 'load', timeout: 10000 }),
                     frame.click('.SRResult a.SRSymbol[href="' + href + '"]')]);
  if (!tab.url().endsWith('/' + target)) fail('search: result opened ' + tab.url());
}

// The folding a page offers: the inherited members of a class page and a
// namespace folder of the class list, each opened or closed by a click.
async function checkFolding(tab) {
  const visible = sel => tab.evaluate(s => [...document.querySelectorAll(s)]
    .filter(e => e.offsetParent !== null).length, sel);
  const inherited = 'tr.inherit.pub_methods_classgeo_1_1Shape';
  if (await visible(inherited) !== 0) fail('inherited members shown before the click');
  await tab.click('tr.inherit_header.pub_methods_classgeo_1_1Shape img');
  if (await visible(inherited) === 0) fail('inherited members not shown after the click');

  await tab.goto(base + '/annotated.html', { waitUntil: 'load' });
  const geoRows = 'tr[id^="row_0_0_"], tr[id^="row_0_1_"]';
  if (await visible(geoRows) === 0) fail('class list: the classes of geo are not shown');
  await tab.click('#arr_0_');
  if (await visible(geoRows) !== 0) fail('class list: geo does not close');
  await tab.click('#arr_0_');
  if (await visible(geoRows) === 0) fail('class list: geo does not open again');
}

withTab(chromium, async tab => {
  await tab.setViewport({ width: 1100, height: 800 });
  // The browser's own request for a site icon is not the pages'.
  const ours = u => !u.endsWith('/favicon.ico');
  tab.on('console', m => {
    if (m.type() === 'error' && ours((m.location() || {}).url || '')) fail('console: ' + m.text());
  });
  tab.on('requestfailed', r => { if (ours(r.url())) fail('request failed: ' + r.url()); });
  tab.on('response', r => { if (r.status() >= 400 && ours(r.url())) fail('missing: ' + r.url()); });

  await tab.goto(base + '/classgeo_1_1Shape.html', { waitUntil: 'load' });
  await checkTree(tab, 'Shape');
  await search(tab, 'Cir', 'classgeo_1_1Circle.html');
  const title = await tab.title();
  if (!title.includes('geo::Circle Class Reference')) fail('class page title: ' + title);
  const selected = await poll(tab, () => {
    const s = document.querySelector('#nav-tree-contents .item.selected');
    return s && s.textContent.trim() === 'Circle' ? 'Circle' : null;
  });
  if (!selected) fail('tree does not follow to the class page');
  await new Promise(r => setTimeout(r, 300));
  await tab.screenshot({ path: screenshot });
  await checkFolding(tab);
});
