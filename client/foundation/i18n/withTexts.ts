import { addModuleTexts, type ModuleTexts } from './catalogues';

/** Loads a module's texts: its `texts` file, in a chunk of its own. */
export type TextsLoader = () => Promise<{ readonly default: ModuleTexts }>;

/**
 * A screen's code together with the texts of the modules it shows: both load side by side, and the texts are in
 * the catalogue before the screen first renders. A texts chunk that cannot load fails the screen like its code.
 */
export function withTexts<T>(loadCode: () => Promise<T>, ...texts: readonly TextsLoader[]): () => Promise<T> {
  return async () => {
    const [code, ...loaded] = await Promise.all([loadCode(), ...texts.map((load) => load())]);
    for (const module of loaded) addModuleTexts(module.default);
    return code;
  };
}
