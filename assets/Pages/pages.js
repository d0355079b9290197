// Shows a page of the game in one language: the one named after "#" in the address ("#ru"), else the
// browser's, else English. "#rate" keeps the browser's language and goes to the part about rating.
(function () {
  'use strict';
  const sections = Array.prototype.slice.call(document.querySelectorAll('section[lang]'));
  function show() {
    const mark = location.hash.slice(1).toLowerCase();
    const named = sections.some(function (s) { return s.lang === mark; });
    const wanted = named ? mark : (navigator.language || 'en').slice(0, 2).toLowerCase();
    const chosen = sections.filter(function (s) { return s.lang === wanted; })[0] || sections.filter(function (s) { return s.lang === 'en'; })[0];
    if (!chosen) return;
    sections.forEach(function (s) { s.classList.toggle('shown', s === chosen); });
    document.documentElement.lang = chosen.lang;
    document.documentElement.setAttribute('data-shown', '');
    const part = !named && mark ? document.getElementById(mark + '-' + chosen.lang) : null;
    if (part) part.scrollIntoView();
  }
  window.addEventListener('hashchange', show);
  show();
})();
