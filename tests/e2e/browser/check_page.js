// node check_page.js DIR PAGE CHROMIUM
// Serves DIR on 127.0.0.1, loads PAGE in headless chromium and runs the
// checks the page defines in window.lumentaChecks (a function returning a
// list of failures). Prints every script error and failure; exit status 0
// only when there were none.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [dir, page, chromium] = process.argv.slice(2);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.png': 'image/png', '.svg': 'image/svg+xml' };

const server = http.createServer((req, res) => {
  const rel = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
  const file = path.join(dir, path.normalize(rel).replace(/^(\.\.[\/\\])+/, ''));
  if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404);
    res.end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});

server.listen(0, '127.0.0.1', async () => {
  const problems = [];
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                       args: ['--no-sandbox', '--disable-gpu'] });
    const tab = await browser.newPage();
    tab.on('pageerror', e => problems.push('script error: ' + e.message));
    // The browser's own request for a site icon is not the page's.
    const ours = u => !u.endsWith('/favicon.ico');
    tab.on('console', m => {
      if (m.type() === 'error' && ours((m.location() || {}).url || '')) problems.push('console: ' + m.text());
    });
    tab.on('requestfailed', r => { if (ours(r.url())) problems.push('request failed: ' + r.url()); });
    tab.on('response', r => { if (r.status() >= 400 && ours(r.url())) problems.push('missing: ' + r.url()); });
    const url = 'http://127.0.0.1:' + server.address().port + '/' + page;
    await tab.goto(url, { waitUntil: 'load' });
    await new Promise(r => setTimeout(r, 300));
    const failures = await tab.evaluate(() => window.lumentaChecks ? window.lumentaChecks() : ['no checks']);
    problems.push(...failures);
  } catch (e) {
    problems.push('driver: ' + e.message);
  } finally {
    if (browser) await browser.close();
    server.close();
  }
  for (const p of problems) console.log(p);
  process.exit(problems.length ? 1 : 0);
});
