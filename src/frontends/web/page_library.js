// The page's side of Palmora's web frontend (page_bridge.h): the canvas, the keyboards,
// the bell, the files kept in the browser's storage and the closing screen. The page
// (index.html) holds #app (the #area with the canvas #screen, the #keys line, the
// #keyboard-toggle button, the #keyboard and the #notice) and #ended with its
// #start-again button.
//
// Properties that automation reads are set with quoted names, so that the minifier
// keeps them: the canvas's data-waiting ("key" while the program waits for one),
// data-bells, data-tones (bells heard) and data-audio (the sound's state), and the
// keyboard's data-keys (keys its buttons sent); so are the browser's newer ones that
// the minifier may not know.
mergeInto(LibraryManager.library, {
  $Page__postset: 'addOnPreRun(function() { Page.openStorage(); });',
  $Page: {
    canvas: null,
    context: null,
    imageData: null,
    wake: null,      // ends a wait that a key may end
    timer: 0,
    audio: null,
    ringing: 0,      // bells still sounding
    storageUsable: true,
    keyboardChosen: null,  // shown or hidden by the user's button; null: as the device suggests
    typedOnKeyboard: false,
    heldKey: null,
    repeatTimer: 0,
    placed: null,          // the picture's x, y, width and height in the area's device pixels

    // /settings (where the copies of palmo.cfg and practice.log live) is loaded from
    // IndexedDB before the program starts. Without usable storage the settings and the
    // practice's progress last for this session only, and the page says so; a browser
    // that never answers does not keep the program from starting.
    openStorage: function() {
      FS.mkdir('/settings');
      FS.mount(IDBFS, {}, '/settings');
      addRunDependency('palmora-settings');
      var settled = false;
      function done(ok) {
        if (settled) return;
        settled = true;
        if (!ok) Page.sessionOnly();
        removeRunDependency('palmora-settings');
      }
      setTimeout(function() { done(false); }, 5000);
      try {
        FS.syncfs(true, function(error) { done(!error); });
      } catch (e) {
        done(false);
      }
    },

    sessionOnly: function() {
      Page.storageUsable = false;
      var notice = document.getElementById('notice');
      if (notice) {
        notice.textContent = 'This browser does not let Palmora store its settings and practice progress: ' +
                             'they last until the page is closed or reloaded.';
        notice.hidden = false;
      }
    },

    // ---- the picture's area, in device pixels, told to the program whenever it changes
    // (the window, the keyboard shown or hidden, a zoom, a screen of another pixel ratio)

    watchArea: function() {
      var area = document.getElementById('area');
      if (typeof ResizeObserver === 'function') new ResizeObserver(Page.measureArea).observe(area);
      window.addEventListener('resize', Page.measureArea);
      Page.watchPixelRatio();
      Page.measureArea();
    },

    measureArea: function() {
      var area = document.getElementById('area');
      var ratio = window.devicePixelRatio || 1;
      _palmora_area(Math.round(area.clientWidth * ratio), Math.round(area.clientHeight * ratio));
    },

    // A change of the pixel ratio alone resizes nothing on the page.
    watchPixelRatio: function() {
      if (!window.matchMedia) return;
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      function changed() {
        query.removeEventListener('change', changed);
        Page.measureArea();
        Page.watchPixelRatio();
      }
      query.addEventListener('change', changed);
    },

    // ---- keys

    // A key for the program, from the keyboard or a button; true when it takes it.
    sendKey: function(key, modifiers) {
      var taken = withStackSave(function() {
        return _palmora_key_down(allocateUTF8OnStack(key), modifiers);
      });
      if (!taken) return false;
      Page.startAudio();
      if (Page.wake) Page.wake();
      return true;
    },

    keyDown: function(event) {
      if (event.isComposing) return;
      if (!Page.typedOnKeyboard) {
        Page.typedOnKeyboard = true;
        Page.showKeyboard();
      }
      var modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.shiftKey ? 4 : 0) |
                      (event.metaKey ? 8 : 0) | (event.repeat ? 16 : 0);
      if (Page.sendKey(event.key, modifiers)) event.preventDefault();
    },

    // The page's own keyboard: every key the program needs, each button sending the
    // key's own event value; a held button repeats as a held key does (after half a
    // second, about eleven times a second).
    buildKeyboard: function() {
      var rows = [
        '1234567890', 'qwertyuiop', 'asdfghjkl', 'zxcvbnm',
      ];
      var named = [
        [2, 'Backspace', '⌫', 'Backspace', 1],
        [3, 'Enter', 'Enter', 'Enter', 3],
        [4, 'Escape', 'Esc', 'Escape', 1], [4, 'F1', 'F1', 'F1 (help)', 1], [4, ' ', 'Space', 'Space', 4],
        [4, 'ArrowLeft', '←', 'Left', 1], [4, 'ArrowUp', '↑', 'Up', 1], [4, 'ArrowDown', '↓', 'Down', 1],
        [4, 'ArrowRight', '→', 'Right', 1],
      ];
      var keyboard = document.getElementById('keyboard');
      function add(key, label, name, span) {
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;   // the focus stays on the picture
        button.textContent = label;
        button.dataset['key'] = key;
        if (name !== label) button.setAttribute('aria-label', name);
        if (span > 1) button.className = 'span' + span;
        keyboard.appendChild(button);
      }
      for (var row = 0; row < 5; ++row) {
        var letters = rows[row] || '';
        for (var i = 0; i < letters.length; ++i) add(letters[i], letters[i].toUpperCase(), letters[i], 1);
        named.forEach(function(k) { if (k[0] === row) add(k[1], k[2], k[3], k[4]); });
      }
      keyboard.addEventListener('pointerdown', function(event) {
        var button = event.target.closest('button');
        if (!button) return;
        event.preventDefault();
        Page.holdKey(button, event.pointerId);
      });
      ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) {
        keyboard.addEventListener(type, Page.releaseKey);
      });
      keyboard.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    },

    holdKey: function(button, pointer) {
      Page.releaseKey();
      Page.heldKey = button;
      button.classList.add('held');
      try { button.setPointerCapture(pointer); } catch (e) {}
      var keyboard = document.getElementById('keyboard');
      function press(modifiers) {
        if (Page.sendKey(button.dataset['key'], modifiers))
          keyboard.dataset['keys'] = (Number(keyboard.dataset['keys']) || 0) + 1;
      }
      press(0);
      Page.repeatTimer = setTimeout(function repeat() {
        press(16);
        Page.repeatTimer = setTimeout(repeat, 90);
      }, 500);
    },

    releaseKey: function() {
      clearTimeout(Page.repeatTimer);
      if (Page.heldKey) Page.heldKey.classList.remove('held');
      Page.heldKey = null;
    },

    // Shown where the device has no keyboard of its own to hand: a coarse pointer (a
    // phone, a tablet), or a touch screen on which no key has been pressed yet; the
    // button shows or hides it whatever the device.
    showKeyboard: function() {
      var shown = Page.keyboardChosen;
      if (shown === null) {
        var coarse = !!window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
        shown = coarse || (navigator['maxTouchPoints'] > 0 && !Page.typedOnKeyboard);
      }
      document.getElementById('keyboard').hidden = !shown;
      document.getElementById('app').classList.toggle('keys-shown', shown);
      var toggle = document.getElementById('keyboard-toggle');
      toggle.setAttribute('aria-expanded', shown ? 'true' : 'false');
      toggle.textContent = shown ? 'Hide keys' : 'Keyboard';
      Page.place();
    },

    // The canvas covers its device pixels one to one, centred in its area; with the
    // keys under it, at the top of the area, so that the picture is where the eye
    // goes first and the keys where the thumbs are.
    place: function() {
      var at = Page.placed;
      if (!at) return;
      var ratio = window.devicePixelRatio || 1;
      var top = document.getElementById('keyboard').hidden ? at[1] : 0;
      var style = Page.canvas.style;
      style.left = (at[0] / ratio) + 'px';
      style.top = (top / ratio) + 'px';
      style.width = (at[2] / ratio) + 'px';
      style.height = (at[3] / ratio) + 'px';
    },

    // Browsers let a page make sound only after the user did something on it: the
    // sound is set up on the first key, and kept suspended but while a bell sounds.
    startAudio: function() {
      if (Page.audio) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try { Page.audio = new Context(); } catch (e) { return; }
      Page.audio.onstatechange = function() { Page.canvas.dataset['audio'] = Page.audio.state; };
      if (Page.audio.state !== 'suspended') Page.audio.suspend();
    },
  },

  palmora_page_start__deps: ['$Page'],
  palmora_page_start: function() {
    document.getElementById('message').hidden = true;
    document.getElementById('app').hidden = false;
    Page.canvas = document.getElementById('screen');
    Page.context = Page.canvas.getContext('2d');
    document.addEventListener('keydown', Page.keyDown);
    // A tap on the picture gives it the focus, and on a touch screen the keys.
    Page.canvas.addEventListener('pointerdown', function(event) {
      Page.canvas.focus({ 'preventScroll': true });
      if (event['pointerType'] === 'touch' && Page.keyboardChosen === null && !Page.typedOnKeyboard) {
        Page.keyboardChosen = true;
        Page.showKeyboard();
      }
    });
    Page.buildKeyboard();
    document.getElementById('keyboard-toggle').addEventListener('click', function() {
      Page.keyboardChosen = document.getElementById('keyboard').hidden;
      Page.showKeyboard();
      Page.canvas.focus({ 'preventScroll': true });
    });
    if (window.matchMedia) window.matchMedia('(pointer: coarse)').addEventListener('change', Page.showKeyboard);
    Page.showKeyboard();
    Page.watchArea();
    Page.canvas.focus();
  },

  palmora_page_show__deps: ['$Page'],
  palmora_page_show: function(rgba, width, height, x, y, firstRow, endRow) {
    var canvas = Page.canvas;
    if (canvas.width !== width || canvas.height !== height || !Page.imageData) {
      canvas.width = width;
      canvas.height = height;
      Page.imageData = Page.context.createImageData(width, height);
      firstRow = 0;
      endRow = height;
    }
    var rowBytes = width * 4;
    Page.imageData.data.set(HEAPU8.subarray(rgba + firstRow * rowBytes, rgba + endRow * rowBytes), firstRow * rowBytes);
    Page.context.putImageData(Page.imageData, 0, 0, 0, firstRow, width, endRow - firstRow);
    Page.placed = [x, y, width, height];
    Page.place();
  },

  palmora_page_wait__deps: ['$Page'],
  palmora_page_wait: function(ms, wakeOnKey) {
    return Asyncify.handleSleep(function(wakeUp) {
      function done() {
        Page.wake = null;
        clearTimeout(Page.timer);
        Page.canvas.dataset['waiting'] = '';
        wakeUp();
      }
      // Tells automation (and the curious) that the program waits for a key.
      if (wakeOnKey) {
        Page.wake = done;
        Page.canvas.dataset['waiting'] = 'key';
      }
      if (ms >= 0) Page.timer = setTimeout(done, ms);
    });
  },

  palmora_page_bell__deps: ['$Page'],
  palmora_page_bell: function() {
    Page.canvas.dataset['bells'] = (Number(Page.canvas.dataset['bells']) || 0) + 1;
    var audio = Page.audio;
    if (!audio) return;
    ++Page.ringing;
    function quiet() {
      if (--Page.ringing === 0) audio.suspend();
    }
    audio.resume().then(function() {
      var tone = audio.createOscillator();
      var volume = audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 880;
      volume.gain.value = 0.08;
      tone.connect(volume);
      volume.connect(audio.destination);
      tone.onended = function() {
        volume.disconnect();
        quiet();
      };
      tone.start();
      tone.stop(audio.currentTime + 0.15);
      Page.canvas.dataset['tones'] = (Number(Page.canvas.dataset['tones']) || 0) + 1;
    }, quiet);
  },

  palmora_page_store_settings__deps: ['$Page'],
  palmora_page_store_settings: function() {
    if (!Page.storageUsable) return 0;
    return Asyncify.handleSleep(function(wakeUp) {
      try {
        FS.syncfs(false, function(error) {
          if (error) Page.sessionOnly();
          wakeUp(error ? 0 : 1);
        });
      } catch (e) {
        Page.sessionOnly();
        wakeUp(0);
      }
    });
  },

  palmora_page_ended__deps: ['$Page'],
  palmora_page_ended: function(code) {
    return Asyncify.handleSleep(function(wakeUp) {
      var title = document.title;
      var app = document.getElementById('app');
      var ended = document.getElementById('ended');
      var again = document.getElementById('start-again');
      document.removeEventListener('keydown', Page.keyDown);
      Page.releaseKey();
      app.hidden = true;
      ended.hidden = false;
      document.title = 'Palmora (ended)';
      again.focus();
      again.onclick = function() {
        again.onclick = null;
        ended.hidden = true;
        app.hidden = false;
        document.title = title;
        document.addEventListener('keydown', Page.keyDown);
        Page.canvas.focus();
        wakeUp();
      };
    });
  },
});
