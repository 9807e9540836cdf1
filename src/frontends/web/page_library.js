// The page's side of Palmora's web frontend (page_bridge.h): the canvas, the keyboard,
// the bell, the files kept in the browser's storage and the closing screen. The page
// (index.html) holds #area with the canvas #screen in it, #keys, #notice and #ended.
mergeInto(LibraryManager.library, {
  $Page__postset: 'addOnPreRun(function() { Page.openStorage(); });',
  $Page: {
    canvas: null,
    context: null,
    imageData: null,
    wake: null,      // ends a wait that a key may end
    timer: 0,
    audio: null,
    storageUsable: true,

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

    // The canvas holds the picture at its own size; CSS scales it to the fitted
    // rectangle, in device pixels, without smoothing.
    layout: function() {
      var canvas = Page.canvas;
      if (!canvas || !canvas.width) return;
      var area = document.getElementById('area');
      var ratio = window.devicePixelRatio || 1;
      var at = _palmora_fit(Math.floor(area.clientWidth * ratio), Math.floor(area.clientHeight * ratio),
                            canvas.width, canvas.height) >> 2;
      canvas.style.left = (HEAP32[at] / ratio) + 'px';
      canvas.style.top = (HEAP32[at + 1] / ratio) + 'px';
      canvas.style.width = (HEAP32[at + 2] / ratio) + 'px';
      canvas.style.height = (HEAP32[at + 3] / ratio) + 'px';
    },

    keyDown: function(event) {
      if (event.isComposing) return;
      var modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.shiftKey ? 4 : 0) |
                      (event.metaKey ? 8 : 0) | (event.repeat ? 16 : 0);
      var taken = withStackSave(function() {
        return _palmora_key_down(allocateUTF8OnStack(event.key), modifiers);
      });
      if (!taken) return;
      event.preventDefault();
      Page.startAudio();
      if (Page.wake) Page.wake();
    },

    // Browsers let a page make sound only after the user did something on it.
    startAudio: function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Page.audio && Context) {
        try { Page.audio = new Context(); } catch (e) { Page.audio = null; }
      }
      if (Page.audio && Page.audio.state === 'suspended') Page.audio.resume();
    },
  },

  palmora_page_start__deps: ['$Page'],
  palmora_page_start: function() {
    document.getElementById('message').hidden = true;
    document.getElementById('area').hidden = false;
    document.getElementById('keys').hidden = false;
    Page.canvas = document.getElementById('screen');
    Page.context = Page.canvas.getContext('2d');
    document.addEventListener('keydown', Page.keyDown);
    window.addEventListener('resize', Page.layout);
    Page.canvas.focus();
  },

  palmora_page_show__deps: ['$Page'],
  palmora_page_show: function(rgba, width, height) {
    var canvas = Page.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      Page.imageData = null;
      Page.layout();
    }
    if (!Page.imageData) Page.imageData = Page.context.createImageData(width, height);
    Page.imageData.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
    Page.context.putImageData(Page.imageData, 0, 0);
  },

  palmora_page_wait__deps: ['$Page'],
  palmora_page_wait: function(ms, wakeOnKey) {
    return Asyncify.handleSleep(function(wakeUp) {
      function done() {
        Page.wake = null;
        clearTimeout(Page.timer);
        Page.canvas.dataset.waiting = '';
        wakeUp();
      }
      // Tells automation (and the curious) that the program waits for a key.
      if (wakeOnKey) {
        Page.wake = done;
        Page.canvas.dataset.waiting = 'key';
      }
      if (ms >= 0) Page.timer = setTimeout(done, ms);
    });
  },

  palmora_page_bell__deps: ['$Page'],
  palmora_page_bell: function() {
    Page.canvas.dataset.bells = (Number(Page.canvas.dataset.bells) || 0) + 1;   // for automation
    var audio = Page.audio;
    if (!audio) return;
    var tone = audio.createOscillator();
    var volume = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = 880;
    volume.gain.value = 0.08;
    tone.connect(volume);
    volume.connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.15);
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
    document.removeEventListener('keydown', Page.keyDown);
    document.getElementById('area').hidden = true;
    document.getElementById('keys').hidden = true;
    document.getElementById('ended').hidden = false;
    document.title = 'Palmora (ended)';
  },
});
