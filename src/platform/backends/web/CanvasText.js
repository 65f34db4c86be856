// The game's font, loaded by the page before the game starts so that the first texts drawn
// already use it; without it texts fall back to the browser's bold sans-serif. It is found as the
// wasm is (Module.locateFile), so that it comes from the same build.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  addRunDependency('fs-font');
  new FontFace('Forge Sans', 'url(' + locateFile('DejaVuSans-Bold.ttf') + ')', {weight: 'bold'}).load()
    .then(function (face) { document.fonts.add(face); })
    .catch(function (e) { console.warn('the game font did not load (' + e + '): texts use sans-serif'); })
    .finally(function () { removeRunDependency('fs-font'); });
});
