// Runs inside the game's module (emscripten --pre-js): the page's own text input behind the game's
// text fields. The canvas has no text input of its own, so a phone's keyboard would never open for it:
// while a field is edited, an invisible input of the page lies over the field's rectangle and has the
// focus. The keyboard and its input method type into it; what changes in it goes to the game as typed
// text (characters, "\b" for each one taken away, "\n" for Enter or when the keyboard is closed), and
// what an input method is still composing (Japanese, Korean) goes as the composition, shown by the
// field until it is committed. The game tells it where the field is and what the field holds (the
// field may refuse characters), and the input takes that text back between compositions.
Module.orbitTextEntry = (function () {
  let input = null;
  let open = false;
  let composing = false;
  let closing = false;
  // What the game knows the field holds: changes are sent against it.
  let known = '';
  let typed = '';
  let composition = null;

  function element() {
    if (input) return input;
    input = document.createElement('input');
    input.type = 'text';
    input.id = 'text-entry';
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('autocapitalize', 'words');
    input.setAttribute('spellcheck', 'false');
    input.setAttribute('enterkeyhint', 'done');
    input.setAttribute('aria-label', 'Name');
    // Invisible but focusable; 16 px text, or a phone's browser zooms in on focus.
    input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;margin:0;padding:0;border:0;outline:none;' +
      'font-size:16px;opacity:0;color:transparent;background:transparent;caret-color:transparent;pointer-events:none;z-index:1';
    input.addEventListener('compositionstart', function () { composing = true; });
    input.addEventListener('compositionupdate', function (e) { composition = e.data || ''; });
    input.addEventListener('compositionend', function () {
      composing = false;
      composition = '';
      send();
    });
    input.addEventListener('input', function (e) {
      if (!composing && !e.isComposing) send();
    });
    input.addEventListener('keydown', function (e) {
      if (e.key === 'Enter' && !composing && !e.isComposing) {
        e.preventDefault();
        send();
        typed += '\n';
        close();
      }
    });
    input.addEventListener('blur', function () {
      // The keyboard was closed (its "done", a tap outside): the edit ends.
      if (open && !closing) {
        send();
        typed += '\n';
        open = false;
        hide();
      }
    });
    document.body.appendChild(input);
    return input;
  }

  // What changed against what the game knows: the characters taken away from the end, then those added.
  function send() {
    const now = input.value;
    if (now === known) return;
    const a = Array.from(known), b = Array.from(now);
    let same = 0;
    while (same < a.length && same < b.length && a[same] === b[same]) ++same;
    typed += '\b'.repeat(a.length - same) + b.slice(same).join('');
    known = now;
  }

  function place(left, top, width, height) {
    const s = element().style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = Math.max(1, width) + 'px';
    s.height = Math.max(1, height) + 'px';
  }

  function hide() {
    if (!input) return;
    input.style.pointerEvents = 'none';
    place(0, 0, 1, 1);
  }

  function take(text) {
    if (composing) return;
    known = text;
    input.value = text;
    try { input.setSelectionRange(text.length, text.length); } catch (e) { /* not focused yet */ }
  }

  function focus() {
    // No scrolling of the page toward the input: the game's screen stays where it is.
    try { element().focus({ preventScroll: true }); } catch (e) { element().focus(); }
    if (window.scrollX || window.scrollY) window.scrollTo(0, 0);
  }

  function close() {
    open = false;
    closing = true;
    if (input) input.blur();
    closing = false;
    hide();
  }

  window.addEventListener('scroll', function () {
    if (open && (window.scrollX || window.scrollY)) window.scrollTo(0, 0);
  });

  return {
    // A field opens (or another one takes over): the input lies over it, holds its text and has the focus.
    open: function (left, top, width, height, text, numeric) {
      const field = element();
      field.setAttribute('inputmode', numeric ? 'decimal' : 'text');
      field.style.pointerEvents = 'auto';
      place(left, top, width, height);
      open = true;
      composing = false;
      composition = null;
      take(text);
      if (document.activeElement !== field) focus();
    },
    follow: function (left, top, width, height, text) {
      if (!open) return;
      place(left, top, width, height);
      take(text);
    },
    close: close,
    // Inside the player's own touch on a field: the focus now, so that a phone opens its keyboard (it
    // opens it only for a focus given within a touch); the game's open() places the input a frame later.
    focusNow: function (left, top) {
      place(left, top, 1, 1);
      focus();
    },
    isOpen: function () { return open; },
    // What was typed since the last call, and the composition when it changed (null when it did not).
    // At most maxBytes of UTF-8, in whole characters; the rest stays for the next call.
    takeTyped: function (maxBytes) {
      let bytes = 0, end = 0;
      for (const c of typed) {
        const n = lengthBytesUTF8(c);
        if (bytes + n > maxBytes) break;
        bytes += n;
        end += c.length;
      }
      const t = typed.slice(0, end);
      typed = typed.slice(end);
      return t;
    },
    takeComposition: function () { const c = composition; composition = null; return c; },
  };
})();
