// Moving between the table's rows with the keyboard.

export type RowMove = { readonly to: number } | { readonly toSearch: true } | null;

/** Where a key pressed on row `index` of `count` rows sends the focus. */
export function rowMove(key: string, index: number, count: number): RowMove {
  switch (key) {
    case 'ArrowDown':
      return { to: Math.min(index + 1, count - 1) };
    case 'ArrowUp':
      return index === 0 ? { toSearch: true } : { to: index - 1 };
    case 'Home':
      return { to: 0 };
    case 'End':
      return { to: count - 1 };
    case 'Escape':
      return { toSearch: true };
    default:
      return null;
  }
}
