import { LanguageSwitch } from '../../locale/preferences/LanguageSwitch';
import { ThemeSwitch } from '../../locale/preferences/ThemeSwitch';
import { useDeviceInfo } from '../update/useDeviceInfo';
import { DeviceCard } from './DeviceCard';
import { SignOutButton } from './SignOutButton';

export function StartScreen() {
  const device = useDeviceInfo();
  return (
    <main className="start-screen">
      <div className="preference-switches">
        <LanguageSwitch />
        <ThemeSwitch />
      </div>
      <SignOutButton />
      <DeviceCard kind={device.kind} version={device.version} update={device.update} />
    </main>
  );
}
