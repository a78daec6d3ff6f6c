// The node program sees the environment of its process (emscripten's own is a fixed default).
Module['preRun'] = (Module['preRun'] || []).concat([() => Object.assign(ENV, process.env)]);
