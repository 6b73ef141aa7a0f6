import { useContext } from 'react';
import { ShellContext, type ShellContextValue } from './shellContext';

export function useShell(): ShellContextValue {
  const shell = useContext(ShellContext);
  if (!shell) throw new Error('useShell needs a ShellProvider above it');
  return shell;
}
