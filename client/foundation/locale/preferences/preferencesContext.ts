import { createContext } from 'react';
import type { PreferenceStore } from './preferenceStore';

export const PreferencesContext = createContext<PreferenceStore | null>(null);
