import { useDeviceInfo } from '../update/useDeviceInfo';
import { DeviceCard } from './DeviceCard';

export function StartScreen() {
  const device = useDeviceInfo();
  return (
    <main className="start-screen">
      <DeviceCard kind={device.kind} version={device.version} update={device.update} />
    </main>
  );
}
