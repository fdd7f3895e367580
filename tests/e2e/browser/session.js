// What the driver scripts share: the list of problems a run found, and one
// run of headless chromium on a fresh tab that prints them and ends the
// process with status 0 only when there were none.
'use strict';
const puppeteer = require('puppeteer-core');

const problems = [];
const fail = m => problems.push(m);

async function withTab(chromium, body) {
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: chromium, headless: true,
                                       args: ['--no-sandbox', '--disable-gpu'] });
    const tab = await browser.newPage();
    tab.on('pageerror', e => fail('script error: ' + e.message));
    await body(tab);
  } catch (e) {
    fail('driver: ' + e.message);
  } finally {
    if (browser) await browser.close();
  }
  for (const p of problems) console.log(p);
  process.exit(problems.length ? 1 : 0);
}

module.exports = { fail, withTab };
