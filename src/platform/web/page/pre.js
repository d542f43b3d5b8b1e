// Runs before the game's main: the settings folder is mounted on the browser's IndexedDB and
// filled from it, so the game reads its progress as files (see WebFileStore). It starts as
// soon as the script has run, so the storage is read while the wasm still compiles.
Module['preInit'] = Module['preInit'] || [];
Module['preInit'].push(function() {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('qv-settings');
  FS.syncfs(true, function(error) {
    if (error) console.warn('browser storage could not be read: ' + error);
    removeRunDependency('qv-settings');
  });
});
