// What the browser made of desk.htm, as plain data for check_page.py. Runs in
// the page itself; raw attributes, so nothing is resolved against the page URL.
async () => {
  if (document.readyState !== 'complete') {
    await new Promise((resolve) => window.addEventListener('load', resolve, {once: true}));
  }
  const body = document.body;
  const font = document.querySelector('font');
  const ruleProperties = ['color', 'background-color', 'text-decoration-line', 'font-weight'];
  const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
  return {
    url: location.href,
    encoding: document.characterSet,
    title: document.title,
    bodyAttributes: Object.fromEntries(
        ['bgcolor', 'link', 'vlink', 'alink'].map((name) => [name, body.getAttribute(name)])),
    bodyBackground: getComputedStyle(body).backgroundColor,
    styleElements: document.querySelectorAll('style').length,
    font: font && {face: font.getAttribute('face'), size: font.getAttribute('size')},
    styleRules: rules.map((rule) => ({
      selector: rule.selectorText.toLowerCase(),
      ...Object.fromEntries(
          ruleProperties.map((name) => [name, rule.style.getPropertyValue(name)])),
    })),
    elements: [...document.querySelectorAll('*')].map((element) => element.localName),
    links: [...document.querySelectorAll('a')].map((link) => {
      const style = getComputedStyle(link);
      return {
        attributes: link.getAttributeNames(),
        target: link.getAttribute('target'),
        href: link.getAttribute('href'),
        text: link.textContent,
        images: [...link.querySelectorAll('img')].map((image) => ({
          attributes: image.getAttributeNames(),
          src: image.getAttribute('src'),
          alt: image.getAttribute('alt'),
          width: image.width,
          height: image.height,
          decoded: image.complete && image.naturalWidth > 0,
        })),
        color: style.color,
        decoration: style.textDecorationLine,
      };
    }),
  };
}
