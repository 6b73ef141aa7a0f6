import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { I18nProvider } from '../../i18n/I18nProvider';
import { fakeMe } from '../../testing/fakeMe';
import { ShellProvider } from '../context/ShellProvider';
import { PermissionGate } from './PermissionGate';

function renderGate(permissions: readonly string[]) {
  render(
    <I18nProvider locale="en">
      <ShellProvider me={fakeMe({ permissions: [...permissions] })}>
        <PermissionGate anyOf={['VIEW_EXPENSES', 'VIEW_LAB']} fallback={<p>hidden</p>}>
          <p>shown</p>
        </PermissionGate>
        <PermissionGate anyOf="DELETE_LAB_ORDER">
          <p>delete</p>
        </PermissionGate>
      </ShellProvider>
    </I18nProvider>,
  );
}

describe('PermissionGate', () => {
  it.each<[string, readonly string[], string, boolean]>([
    ['shows its content for one granted name', ['VIEW_LAB'], 'shown', false],
    ['counts a created-only grant', ['VIEW_CREATED_EXPENSES'], 'shown', false],
    ['shows the fallback otherwise', [], 'hidden', false],
    ['takes a single name', ['DELETE_LAB_ORDER'], 'hidden', true],
  ])('%s', (_, permissions, text, deleteShown) => {
    renderGate(permissions);
    expect(screen.getByText(text)).toBeTruthy();
    expect(screen.queryByText('delete') !== null).toBe(deleteShown);
  });
});
