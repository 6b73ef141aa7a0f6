// For tests that render the whole application: the shell's code and every module's workspace part are loaded before
// the first render, as in a page that has run for a while, so that a signed-in screen waits only for its own data
// and not for the test runner to compile the shell on first use.
import { loadModuleRegistry } from '../modules';

await Promise.all([import('../routes/ApplicationShell'), loadModuleRegistry()]);

export { App } from '../App';
export { createAppRouter } from '../router';
