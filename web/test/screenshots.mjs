// The page at a desktop's size and a phone's, in light and dark, saved as
// BUILD_WEB/screenshots/*.png for people to look at. Also checks what a
// picture cannot be trusted to show: nothing is wider than a 360 px phone,
// and dark follows the system. Each also with the family names, titles and
// letters opened and a family set chosen.
// Usage: node screenshots.mjs BUILD_WEB [OUT]   (OUT: BUILD_WEB/screenshots)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { launch, pageUrl } from './browser.mjs';

const [buildWeb, outArgument] = process.argv.slice(2);
const out = outArgument ?? path.join(buildWeb, 'screenshots');
fs.mkdirSync(out, { recursive: true });
const sizes = [['desktop', 1280, 800], ['phone', 360, 740]];
const schemes = ['light', 'dark'];
const backgrounds = {};
const browser = await launch();
try {
  for (const [label, width, height] of sizes) {
    for (const scheme of schemes) {
      const tab = await browser.newPage();
      await tab.setViewport({ width, height });
      await tab.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
      await tab.goto(pageUrl(buildWeb, '?set=elves&max=4&seed=7&count=8'));
      await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      // A favourite, so that both kinds of star are in the picture.
      await tab.click('#list li:nth-child(2) .fav');
      const widest = await tab.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(widest <= width, `${label} ${scheme}: the page is ${widest} px wide in ${width} px`);
      backgrounds[`${label} ${scheme}`] = await tab.evaluate(() => getComputedStyle(document.body).backgroundColor);
      await tab.screenshot({ path: path.join(out, `${label}-${width}x${height}-${scheme}.png`), fullPage: label === 'phone' });
      await tab.click('#whole summary');
      await tab.select('#surnames', 'english-family');
      const listed = await tab.$$eval('#list li', (items) => items.length);
      await tab.click('#generate');
      await tab.waitForFunction((n) => document.querySelectorAll('#list li').length === n, {}, listed + 1);
      const wider = await tab.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wider <= width, `${label} ${scheme}, family names: the page is ${wider} px wide in ${width} px`);
      await tab.screenshot({ path: path.join(out, `${label}-${width}x${height}-${scheme}-family.png`), fullPage: true });
      await tab.close();
    }
    assert.notEqual(backgrounds[`${label} light`], backgrounds[`${label} dark`], `${label}: dark looks like light`);
  }
} finally {
  await browser.close();
}
console.log(`screenshots: ${out}`);
